// What the value editors show and accept, apart from the widgets.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cstdint>

#include "Vantrel/Text/ValueParse.h"

// Each formatter's result is pinned for sample values: FormatFloat keeps six significant digits
// and FormatDouble fifteen, so 0.123456789f shows as 0.123457, 1234567.0f switches to an exponent
// as 1.23457e+06, and 0.1 + 0.2 shows as 0.3 instead of its longer binary value. Whole values such
// as 1.0f and 90 lose their trailing zeros and point.
TEST(ValueParse, Formats)
{
    EXPECT_EQ(ValueParse::FormatFloat(1.0f), "1");
    EXPECT_EQ(ValueParse::FormatFloat(0.1f), "0.1");
    EXPECT_EQ(ValueParse::FormatFloat(0.123456789f), "0.123457");
    EXPECT_EQ(ValueParse::FormatFloat(1234567.0f), "1.23457e+06");
    EXPECT_EQ(ValueParse::FormatDouble(0.1 + 0.2), "0.3");
    EXPECT_EQ(ValueParse::FormatDouble(3.14159265358979), "3.14159265358979");
    EXPECT_EQ(ValueParse::FormatDouble(1.0 / 3), "0.333333333333333");
    EXPECT_EQ(ValueParse::FormatDouble(-2.5e-7), "-2.5e-07");
    EXPECT_EQ(ValueParse::FormatDouble(90), "90");
    EXPECT_EQ(ValueParse::FormatInt(-17), "-17");
}

TEST(ValueParse, Doubles)
{
    // Each row pairs a text with whether ParseDouble takes it. Blanks around the number, a lone
    // sign and a point at either end are taken, while an empty or blank text, trailing characters,
    // an inner blank, a comma, nan, infinities, an overflowing 1e999, hex and doubled signs are
    // all refused.
    const struct
    {
        const char* text;
        bool accepted;
        double value;
    } cases[] = {
        {"1.5", true, 1.5},     {" -2 ", true, -2},    {"\t+.5", true, 0.5}, {"1e3", true, 1000},
        {"5.", true, 5},        {"0", true, 0},        {"", false, 0},       {"   ", false, 0},
        {"abc", false, 0},      {"1.5x", false, 0},    {"1 2", false, 0},    {"1,5", false, 0},
        {"nan", false, 0},      {"inf", false, 0},     {"-infinity", false, 0}, {"1e999", false, 0},
        {"0x10", false, 0},     {"+-1", false, 0},     {"--1", false, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        // The value starts at 42, so a refused text can be seen to leave it untouched.
        double value = 42;
        const std::string message = ValueParse::ParseDouble(c.text, value);
        // An empty message means the text was taken; every refusal here gets the same fixed
        // message.
        EXPECT_EQ(message, c.accepted ? "" : "Please enter a number.");
        EXPECT_EQ(value, c.accepted ? c.value : 42);
    }
}

TEST(ValueParse, FloatsInARange)
{
    // The range message carries the bounds passed to ParseFloat, formatted as FormatFloat would
    // show them.
    const std::string range = "Please enter a number between 0 and 1.";
    const struct
    {
        const char* text;
        std::string message;
        float value;
    } cases[] = {
        {"0", "", 0.0f},        {"1", "", 1.0f},        {"0.25", "", 0.25f},
        {"1.5", range, 0},      {"-0.1", range, 0},     {"1e39", range, 0},
        {"x", "Please enter a number.", 0}, {"", "Please enter a number.", 0},
        {"nan", "Please enter a number.", 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        // The value starts at 7 so that each refusal can be checked to leave it unchanged.
        float value = 7;
        EXPECT_EQ(ValueParse::ParseFloat(c.text, value, 0.0f, 1.0f), c.message);
        EXPECT_EQ(value, c.message.empty() ? c.value : 7.0f);
    }
    // Without a range: any float.
    float value = 0;
    // Bounds of -FLT_MAX and FLT_MAX stand for no range at all; -3e10 is then taken as is.
    EXPECT_EQ(ValueParse::ParseFloat("-3e10", value, -FLT_MAX, FLT_MAX), "");
    EXPECT_EQ(value, -3e10f);
    // With those bounds, the same overflowing 1e39 gets the plain number message instead of a
    // range message.
    EXPECT_EQ(ValueParse::ParseFloat("1e39", value, -FLT_MAX, FLT_MAX), "Please enter a number.");
    // Bounds are shown as FormatFloat shows them, so 2.0f appears as 2.
    EXPECT_EQ(ValueParse::NumberRangeText(-0.5f, 2.0f), "Please enter a number between -0.5 and 2.");
}

TEST(ValueParse, Integers)
{
    // Decimals, exponents and hex all get the integer message, while whole numbers outside the
    // bounds get the range message.
    const std::string integer = "Please enter an integer.";
    const std::string counts = "Please enter an integer between 0 and 65535.";
    const std::string ints = "Please enter an integer between -2147483648 and 2147483647.";
    const struct
    {
        const char* text;
        std::int64_t minimum, maximum;
        std::string message;
        std::int64_t value;
    } cases[] = {
        {"12", INT_MIN, INT_MAX, "", 12},
        {" -7 ", INT_MIN, INT_MAX, "", -7},
        {"+3", INT_MIN, INT_MAX, "", 3},
        {"2147483647", INT_MIN, INT_MAX, "", INT_MAX},
        {"-2147483648", INT_MIN, INT_MAX, "", INT_MIN},
        {"2147483648", INT_MIN, INT_MAX, ints, 0},
        {"1.5", INT_MIN, INT_MAX, integer, 0},
        {"", INT_MIN, INT_MAX, integer, 0},
        {"x1", INT_MIN, INT_MAX, integer, 0},
        {"1e3", INT_MIN, INT_MAX, integer, 0},
        {"0x1F", INT_MIN, INT_MAX, integer, 0},
        {"0", 0, 65535, "", 0},
        {"65535", 0, 65535, "", 65535},
        {"65536", 0, 65535, counts, 0},
        {"-1", 0, 65535, counts, 0},
        {"4000000000", 0, 65535, counts, 0},
        {"99999999999999999999999", 0, 65535, counts, 0},
        {"-99999999999999999999999", INT_MIN, INT_MAX, ints, 0},
        {"-1", 0, INT_MAX, "Please enter an integer between 0 and 2147483647.", 0},
        {"abc", 0, 65535, integer, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        // The value starts at 99 so that each refusal can be checked to leave it unchanged.
        std::int64_t value = 99;
        EXPECT_EQ(ValueParse::ParseInt(c.text, value, c.minimum, c.maximum), c.message);
        EXPECT_EQ(value, c.message.empty() ? c.value : 99);
    }
}

// Every integer storage holds its two ends and refuses the integers just past them, with its
// range in the message; CheckStored judges a value as ParseStored judges its text.
TEST(ValueParse, IntegersAsTheirStorageHoldsThem)
{
    const struct
    {
        StoredNumber stored;
        std::int64_t minimum, maximum;
    } cases[] = {
        {StoredNumber::Signed8, -128, 127},
        {StoredNumber::Unsigned8, 0, 255},
        {StoredNumber::Signed16, -32768, 32767},
        {StoredNumber::Unsigned16, 0, 65535},
        {StoredNumber::Signed32, -2147483648LL, 2147483647},
        {StoredNumber::Unsigned32, 0, 4294967295LL},
    };
    for (const auto& c : cases)
    {
        const std::string range = "Please enter an integer between " + std::to_string(c.minimum) + " and " +
                                  std::to_string(c.maximum) + ".";
        // Each storage is tried at both ends and one past each, for example -129 and 128 for
        // Signed8.
        for (const auto& [value, message] : {std::pair{c.minimum, std::string()}, std::pair{c.maximum, std::string()},
                                             std::pair{c.minimum - 1, range}, std::pair{c.maximum + 1, range}})
        {
            SCOPED_TRACE(value);
            std::int64_t read = 7;
            EXPECT_EQ(ValueParse::ParseStored(std::to_string(value), read, c.stored), message);
            EXPECT_EQ(read, message.empty() ? value : 7);
            // CheckStored, given the number itself, must give the same message that ParseStored
            // gives for its text.
            EXPECT_EQ(ValueParse::CheckStored(value, c.stored), message);
        }
        std::int64_t read = 7;
        // 1.0 is refused for every integer storage even though its value is whole.
        EXPECT_EQ(ValueParse::ParseStored("1.0", read, c.stored), "Please enter an integer.");
    }
    EXPECT_TRUE(StoredNumbers::IsInteger(StoredNumber::Unsigned8));
    EXPECT_FALSE(StoredNumbers::IsInteger(StoredNumber::Single));
}

// A single holds every finite number up to 3.40282e+38 either way; a double every finite one.
TEST(ValueParse, NumbersAsTheirStorageHoldsThem)
{
    // The single range is FLT_MAX shown with six significant digits.
    const std::string singles = "Please enter a number between -3.40282e+38 and 3.40282e+38.";
    const std::string number = "Please enter a number.";
    const struct
    {
        const char* text;
        StoredNumber stored;
        std::string message;
        double value;
    } cases[] = {
        {"1e39", StoredNumber::Single, singles, 0},
        {"-3.5e38", StoredNumber::Single, singles, 0},
        // Rounded to a single: the largest up to half a unit past it, the infinity from there.
        {"3.4028235e38", StoredNumber::Single, "", 3.4028235e38},
        {"3.40282357e38", StoredNumber::Single, singles, 0},
        {"3.40282e+38", StoredNumber::Single, "", 3.40282e+38},
        {"-3.40282e+38", StoredNumber::Single, "", -3.40282e+38},
        {"nan", StoredNumber::Single, number, 0},
        {"1.7e308", StoredNumber::Double, "", 1.7e308},
        {"1e309", StoredNumber::Double, number, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        // The value starts at 5 so that each refusal can be checked to leave it unchanged.
        double value = 5;
        EXPECT_EQ(ValueParse::ParseStored(c.text, value, c.stored), c.message);
        EXPECT_EQ(value, c.message.empty() ? c.value : 5);
    }
}

TEST(ValueParse, CutToLength)
{
    // CutToLength keeps at most the given count of bytes from the start.
    EXPECT_EQ(ValueParse::CutToLength("ABCDEFGHIJ", 8), "ABCDEFGH");
    EXPECT_EQ(ValueParse::CutToLength("ABC", 8), "ABC");
    // A length of zero or below gives an empty text.
    EXPECT_EQ(ValueParse::CutToLength("ABC", 0), "");
    EXPECT_EQ(ValueParse::CutToLength("ABC", -4), "");
    // One byte per character of the code page.
    EXPECT_EQ(ValueParse::CutToLength("\x80\xB0xyz", 2), "\x80\xB0");
}
