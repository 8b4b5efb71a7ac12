#pragma once
// The texts of the value editors and what they accept, apart from any widget: floats are shown
// with 6 significant digits, doubles with 15, and a text is read as the whole of one number
// (blanks around it allowed) in the classic notation, whatever the process locale.
//
// Each Parse returns an empty text and the value when it accepts the text, else the message
// for the user and leaves the value alone.
#include <cstdint>
#include <string>
#include <string_view>

#include "Vantrel/Text/StoredNumber.h"

class ValueParse
{
public:
    static constexpr const char* NumberText = "Please enter a number.";
    static constexpr const char* IntegerText = "Please enter an integer.";
    // "Please enter a number between %1 and %2." with the bounds as floats are shown.
    static std::string NumberRangeText(float minimum, float maximum);
    // "Please enter an integer between %1 and %2."
    static std::string IntegerRangeText(std::int64_t minimum, std::int64_t maximum);

    // 6 significant digits: 0.1f reads 0.1, 1.0f reads 1.
    static std::string FormatFloat(float value);
    // 15 significant digits: 0.1 + 0.2 reads 0.3.
    static std::string FormatDouble(double value);
    static std::string FormatInt(std::int64_t value);

    // A finite double; anything else gives NumberText.
    static std::string ParseDouble(std::string_view text, double& value);
    // A finite float from minimum to maximum: not a number gives NumberText, a number outside
    // the range NumberRangeText.
    static std::string ParseFloat(std::string_view text, float& value, float minimum, float maximum);
    // A number a float storage holds: not a finite number gives NumberText; for a single, a
    // number beyond its finite range gives NumberRangeText with that range (every finite double
    // fits a double).
    static std::string ParseStored(std::string_view text, double& value, StoredNumber stored);
    // An integer from minimum to maximum: not an integer gives IntegerText, an integer outside
    // the range (however many digits it has) IntegerRangeText.
    static std::string ParseInt(std::string_view text, std::int64_t& value, std::int64_t minimum, std::int64_t maximum);
    // An integer an integer storage holds, from its width and sign.
    static std::string ParseStored(std::string_view text, std::int64_t& value, StoredNumber stored);
    // The message for an integer the storage cannot hold (IntegerRangeText), else an empty text.
    static std::string CheckStored(std::int64_t value, StoredNumber stored);

    // The first maxLength bytes of a code-page text (a negative maxLength counts as 0); a
    // shorter text stays as it is.
    static std::string CutToLength(std::string text, int maxLength);
};
