/*
 * Reads a field's text into a float within the validator's minimum and maximum, and writes the
 * float back through ValueParse.
 */
#include "Vantrel/Dialogs/FloatValidator.h"

#include "Vantrel/Text/ValueParse.h"

std::string CFloatValidator::Read(const std::string& text, bool store)
{
    float value = *m_value;
    const std::string message = ValueParse::ParseFloat(text, value, m_minimum, m_maximum);
    // A text that fails to parse leaves the float unchanged.
    if (store && message.empty())
        *m_value = value;
    return message;
}

std::string CFloatValidator::Write() const
{
    return ValueParse::FormatFloat(*m_value);
}
