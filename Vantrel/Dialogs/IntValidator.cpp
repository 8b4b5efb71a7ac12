/*
 * Reads a field's text as an integer within minimum and maximum, and stores it in whichever target
 * the constructor set, the int or the 64-bit one.
 */
#include "Vantrel/Dialogs/IntValidator.h"

#include "Vantrel/Text/ValueParse.h"

std::string CIntValidator::Read(const std::string& text, bool store)
{
    std::int64_t value = 0;
    const std::string message = ValueParse::ParseInt(text, value, m_minimum, m_maximum);
    if (store && message.empty())
    {
        // An int's range is within int: the value fits.
        if (m_int != nullptr)
            *m_int = int(value);
        else
            *m_wide = value;
    }
    return message;
}

std::string CIntValidator::Write() const
{
    // Either target is turned into text by the same integer formatter.
    return ValueParse::FormatInt(m_int != nullptr ? *m_int : *m_wide);
}
