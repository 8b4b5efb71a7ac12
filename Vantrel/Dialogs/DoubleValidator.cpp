/*
 * Converts between a field's text and the double it edits, accepting only what the field's float
 * storage holds.
 */
#include "Vantrel/Dialogs/DoubleValidator.h"

#include "Vantrel/Text/ValueParse.h"

std::string CDoubleValidator::Read(const std::string& text, bool store)
{
    double value = *m_value;
    const std::string message = ValueParse::ParseStored(text, value, m_stored);
    // A text that fails to parse leaves the held double unchanged.
    if (store && message.empty())
        *m_value = value;
    return message;
}

std::string CDoubleValidator::Write() const
{
    return ValueParse::FormatDouble(*m_value);
}
