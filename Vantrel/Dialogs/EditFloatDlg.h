#pragma once
// Edits a number, shown with 15 significant digits, as far as its float storage holds it (a
// double by default).
#include <string>

#include "Vantrel/Dialogs/ValueDialog.h"
#include "Vantrel/Text/StoredNumber.h"

class CEditFloatDlg : public CValueDialog
{
public:
    static constexpr int ResourceId = 139;
    enum Control
    {
        CaptionId = 1000,
        ValueId = 1001,
    };

    explicit CEditFloatDlg(wxWindow* parent = nullptr, StoredNumber stored = StoredNumber::Double);

    std::string Caption;
    double Value = 0.0;
};
