/*
 * Turns typed text into checked numbers and builds the messages shown when that fails: an empty
 * string means success, otherwise the returned text tells the user what to enter. Text is trimmed
 * of blanks and of one plus sign before from_chars reads it, and the whole text must be consumed.
 * Integers are checked against a given or stored range, and floats against their range or the
 * storage's finite values.
 */
#include "Vantrel/Text/ValueParse.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "Util/Exception.h"

namespace
{
// std::to_chars and std::from_chars never look at the process locale (the toolkit sets it
// from the user's environment).
template <class... Args>
std::string Chars(Args... args)
{
    char buffer[64];
    // A 64-bit integer, or a double at 15 significant digits, needs well under 64 characters.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, args...);
    VELMO_ASSERT(result.ec == std::errc());
    return std::string(buffer, result.ptr);
}

// The text without the blanks (spaces and tabs) around it.
std::string_view Trim(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    // Empty or all-blank text trims to empty.
    if (first == std::string_view::npos)
        return std::string_view();
    const std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// One leading plus sign is allowed before a number; from_chars takes only the minus.
std::string_view SkipPlus(std::string_view text)
{
    // "+5" becomes "5"; "+", "+-5" and "++5" keep their plus sign, so the parse fails on it.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+')
        return text.substr(1);
    return text;
}

std::string Replace(std::string text, std::string_view name, const std::string& value)
{
    const std::size_t at = text.find(name);
    if (at != std::string::npos)
        text.replace(at, name.size(), value);
    return text;
}

std::string RangeText(const char* pattern, const std::string& minimum, const std::string& maximum)
{
    // Only the first %1 and the first %2 are replaced.
    return Replace(Replace(pattern, "%1", minimum), "%2", maximum);
}

// A finite double made of the whole text, or false.
bool ReadDouble(std::string_view text, double& value)
{
    text = SkipPlus(Trim(text));
    if (text.empty())
        return false;
    double read = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), read, std::chars_format::general);
    // Text left after the number, an out-of-range exponent such as "1e999", and "inf" or "nan" are
    // all refused.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(read))
        return false;
    value = read;
    return true;
}
} // namespace

std::string ValueParse::NumberRangeText(float minimum, float maximum)
{
    return RangeText("Please enter a number between %1 and %2.", FormatFloat(minimum), FormatFloat(maximum));
}

std::string ValueParse::IntegerRangeText(std::int64_t minimum, std::int64_t maximum)
{
    return RangeText("Please enter an integer between %1 and %2.", FormatInt(minimum), FormatInt(maximum));
}

std::string ValueParse::FormatFloat(float value)
{
    // Six significant digits, so FLT_MAX shows as 3.40282e+38.
    return Chars(double(value), std::chars_format::general, 6);
}

std::string ValueParse::FormatDouble(double value)
{
    return Chars(value, std::chars_format::general, 15);
}

std::string ValueParse::FormatInt(std::int64_t value)
{
    return Chars(value);
}

std::string ValueParse::ParseDouble(std::string_view text, double& value)
{
    return ReadDouble(text, value) ? std::string() : std::string(NumberText);
}

std::string ValueParse::ParseFloat(std::string_view text, float& value, float minimum, float maximum)
{
    double read;
    if (!ReadDouble(text, read))
        return NumberText;
    // Bounds at the float limits count as no range, so a failure then asks only for a number.
    const bool ranged = minimum > std::numeric_limits<float>::lowest() || maximum < std::numeric_limits<float>::max();
    // Beyond the floats, the value reads as an infinity and falls outside every range.
    const float narrowed = std::fabs(read) > double(std::numeric_limits<float>::max())
                               ? std::copysign(std::numeric_limits<float>::infinity(), float(read))
                               : float(read);
    // The infinity check refuses a value beyond the floats even when a bound is itself infinite.
    if (!(narrowed >= minimum && narrowed <= maximum) || std::isinf(narrowed))
        return ranged ? NumberRangeText(minimum, maximum) : std::string(NumberText);
    value = narrowed;
    return std::string();
}

std::string ValueParse::ParseStored(std::string_view text, double& value, StoredNumber stored)
{
    VELMO_ASSERT(!StoredNumbers::IsInteger(stored));
    double read;
    if (!ReadDouble(text, read))
        return NumberText;
    // Every finite double is a double's: only a single's range can be passed.
    if (!StoredNumbers::Holds(stored, read))
    {
        const float largest = float(StoredNumbers::Largest(stored));
        // For Single, this asks for a number between -3.40282e+38 and 3.40282e+38.
        return NumberRangeText(-largest, largest);
    }
    value = read;
    return std::string();
}

std::string ValueParse::ParseInt(std::string_view text, std::int64_t& value, std::int64_t minimum,
                                 std::int64_t maximum)
{
    text = SkipPlus(Trim(text));
    std::int64_t read = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), read);
    // Empty text, or text with a non-digit after the digits such as "12abc", is not an integer.
    if (text.empty() || result.ptr != text.data() + text.size())
        return IntegerText;
    // All digits, but beyond every integer type: outside any range.
    if (result.ec == std::errc::result_out_of_range)
        read = text[0] == '-' ? INT64_MIN : INT64_MAX;
    else if (result.ec != std::errc())
        return IntegerText;
    // An overlong integer passes the ptr check, since from_chars stops after all its digits, and
    // is saturated by its sign; "99999999999999999999" for Signed32 then gets "between -2147483648
    // and 2147483647".
    if (read < minimum || read > maximum)
        return IntegerRangeText(minimum, maximum);
    value = read;
    return std::string();
}

std::string ValueParse::ParseStored(std::string_view text, std::int64_t& value, StoredNumber stored)
{
    return ParseInt(text, value, StoredNumbers::Minimum(stored), StoredNumbers::Maximum(stored));
}

std::string ValueParse::CheckStored(std::int64_t value, StoredNumber stored)
{
    const std::int64_t minimum = StoredNumbers::Minimum(stored), maximum = StoredNumbers::Maximum(stored);
    // Gives the same range message for a value that was already read, as the number rows of
    // LytEditor use it.
    return value < minimum || value > maximum ? IntegerRangeText(minimum, maximum) : std::string();
}

std::string ValueParse::CutToLength(std::string text, int maxLength)
{
    // A negative length cuts the text to empty; the cut counts bytes.
    const std::size_t limit = maxLength < 0 ? 0 : std::size_t(maxLength);
    if (text.size() > limit)
        text.resize(limit);
    return text;
}
