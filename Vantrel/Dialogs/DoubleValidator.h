#pragma once
// A double in a text field, shown with 15 significant digits, accepted as far as the float
// storage of its field holds it (ValueParse::ParseStored): "Please enter a number." for a text
// that is not one, and for a single the range message beyond its range.
#include "Vantrel/Dialogs/FieldValidator.h"
#include "Vantrel/Text/StoredNumber.h"

class CDoubleValidator : public CFieldValidator
{
public:
    explicit CDoubleValidator(double* value, StoredNumber stored = StoredNumber::Double)
        : m_value(value), m_stored(stored)
    {
    }
    wxObject* Clone() const override { return new CDoubleValidator(*this); }

protected:
    std::string Read(const std::string& text, bool store) override;
    std::string Write() const override;

private:
    double* m_value;
    StoredNumber m_stored;
};
