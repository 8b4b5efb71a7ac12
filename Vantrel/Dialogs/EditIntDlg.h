#pragma once
// Edits an integer. Minimum and Maximum narrow what is accepted (all of int by default); a
// field's storage gives them (ValueParse::ParseStored).
#include <climits>
#include <cstdint>
#include <string>

#include "Vantrel/Dialogs/ValueDialog.h"

class CEditIntDlg : public CValueDialog
{
public:
    static constexpr int ResourceId = 142;
    enum Control
    {
        CaptionId = 1000,
        ValueId = 1001,
    };

    explicit CEditIntDlg(wxWindow* parent = nullptr, std::int64_t minimum = INT_MIN, std::int64_t maximum = INT_MAX);

    std::string Caption;
    std::int64_t Value = 0;
};
