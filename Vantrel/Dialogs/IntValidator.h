#pragma once
// An integer in a text field, accepted from minimum to maximum: "Please enter an integer." for
// a text that is not one, "Please enter an integer between %1 and %2." for one outside. It
// holds an int (all of int by default) or a 64-bit integer, which the 32-bit unsigned fields
// need.
#include <climits>
#include <cstdint>

#include "Vantrel/Dialogs/FieldValidator.h"

class CIntValidator : public CFieldValidator
{
public:
    explicit CIntValidator(int* value, int minimum = INT_MIN, int maximum = INT_MAX)
        : m_int(value), m_minimum(minimum), m_maximum(maximum)
    {
    }
    CIntValidator(std::int64_t* value, std::int64_t minimum, std::int64_t maximum)
        : m_wide(value), m_minimum(minimum), m_maximum(maximum)
    {
    }
    wxObject* Clone() const override { return new CIntValidator(*this); }

protected:
    std::string Read(const std::string& text, bool store) override;
    std::string Write() const override;

private:
    // One of the two is set.
    int* m_int = nullptr;
    std::int64_t* m_wide = nullptr;
    std::int64_t m_minimum;
    std::int64_t m_maximum;
};
