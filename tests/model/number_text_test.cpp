// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/number_text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "support/separators.h"

namespace vellisk {
namespace {

using testing::kComma;
using testing::kDot;
using testing::kUngrouped;

// ---------------------------------------------------------------- integers

TEST(ParseInt, AcceptsDecimalAndHexForms)
{
    // Hexadecimal forms are read as a 32-bit pattern, not a magnitude: $80000000 is INT_MIN and
    // $FFFFFFFF is -1. Leading zeros do not count towards the eight digits, so $00000000FF still
    // reads as 255.
    const struct {
        const char* text;
        std::int32_t value;
    } cases[] = {
        {"42", 42},
        {"   42", 42},
        {"+5", 5},
        {"-0", 0},
        {"007", 7},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"$1F", 31},
        {"$1f", 31},
        {"x1F", 31},
        {"X1F", 31},
        {"0x7FFFFFFF", INT_MAX},
        {"0Xff", 255},
        {"  $10", 16},
        {"$80000000", INT_MIN},
        {"$FFFFFFFF", -1},
        {"$00000000FF", 255},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parse_int(c.text), c.value) << c.text;
}

TEST(ParseInt, RejectsEverythingElse)
{
    // Spaces are taken only in front, and a tab is not a space. A sign cannot go with a
    // hexadecimal prefix, and prefixes do not stack. The limits are tried one step outside:
    // 2147483648, -2147483649, and $100000000, which needs 33 bits.
    const char* const cases[] = {
        "", " ", "42 ", "\t42", "4 2", "+", "-", "+-1", "--1",
        "-$1F", "+$1F", "- 5",
        "2147483648", "-2147483649", "99999999999999999999999",
        "$", "x", "0x", "$100000000", "$FFFFFFFFF", "$1G", "0x$1", "00x1",
        "1e3", "4.7", "4,7", "1,000",
        "\xB2", // superscript two in Latin-1 is not a digit
    };
    for (const char* text : cases)
        EXPECT_THROW(parse_int(text), EConvertError) << '"' << text << '"';
}

TEST(ParseInt, ErrorMessageQuotesTheWholeText)
{
    // The quoted text keeps its two leading spaces and the trailing one: the message must not be
    // built from a trimmed copy.
    EXPECT_THAT([] { parse_int("  12a "); },
                ::testing::ThrowsMessage<EConvertError>("'  12a ' is not a valid integer value"));
}

TEST(ParseInt, RejectsVeryLongDigitStringsWithoutOverflow)
{
    // A reader that let its running total wrap could end on some value in range and accept these.
    EXPECT_THROW(parse_int(std::string(10000, '9')), EConvertError);
    EXPECT_THROW(parse_int("$" + std::string(10000, 'F')), EConvertError);
    // Length alone is no reason to refuse: ten thousand zeros before the 1 leave the value at 1.
    EXPECT_EQ(parse_int(std::string(10000, '0') + "1"), 1);
}

// ---------------------------------------------------------------- decimals

TEST(ParseDecimal, AcceptsNumbersWithTheDecimalSeparator)
{
    // Values are compared exactly, so the expected ones carry the L suffix; 4.7 as a double would
    // differ from 4.7L in extended precision. Underflow is not an error: 1e-5000 reads as 0. A
    // zero mantissa stays 0 however large its exponent.
    const struct {
        const char* text;
        Separators separators;
        long double value;
    } cases[] = {
        {"4.7", kDot, 4.7L},
        {" 4.7 ", kDot, 4.7L},
        {"-5", kDot, -5.0L},
        {"+5", kDot, 5.0L},
        {"1.", kDot, 1.0L},
        {".5", kDot, 0.5L},
        {"1.e5", kDot, 1e5L},
        {"1e10", kDot, 1e10L},
        {"1E+3", kDot, 1000.0L},
        {"25e-1", kDot, 2.5L},
        {"-0.0047E3", kDot, -4.7L},
        {"000470", kDot, 470.0L},
        {"9999999999", kDot, 9999999999.0L},
        {"0.1", kDot, 0.1L},
        {"4,7", kComma, 4.7L},
        {" -1,5e2 ", kComma, -150.0L},
        {"1e-5000", kDot, 0.0L},
        {"0e999999999999999999999", kDot, 0.0L},
        {"1e4932", kDot, 1e4932L},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parse_decimal(c.text, c.separators), c.value) << c.text;
}

TEST(ParseDecimal, RejectsEverythingElse)
{
    // The thousands separator is never accepted, not even in the right place: "1,000" fails under
    // kDot and "1.000" under kComma. Overflow is refused, unlike underflow; 1.2e4932 lies just
    // above the largest 80-bit value, about 1.19e4932.
    const struct {
        const char* text;
        Separators separators;
    } cases[] = {
        {"", kDot},       {" ", kDot},      {".", kDot},     {"+", kDot},
        {"-.", kDot},     {"E5", kDot},     {".e5", kDot},   {"1e", kDot},
        {"1e+", kDot},    {"1e 5", kDot},   {"--1", kDot},   {"+-1", kDot},
        {"- 1", kDot},    {"1e1e1", kDot},  {"1.2.3", kDot}, {"abc", kDot},
        {"4.7x", kDot},   {"\t4.7", kDot},  {"1 000", kDot}, {"INF", kDot},
        {"NAN", kDot},    {"0x10", kDot},   {"1,000", kDot}, {"4.7", kComma},
        {"1.000", kComma}, {"1e5000", kDot}, {"-1e5000", kDot},
        {"1.2e4932", kDot}, {"1e999999999999999999", kDot},
    };
    // The separator is part of the failure message because it decides the outcome: "4.7" is
    // refused here under kComma but is a valid number under kDot.
    for (const auto& c : cases)
        EXPECT_THROW(parse_decimal(c.text, c.separators), EConvertError)
            << '"' << c.text << "\" with decimal '" << c.separators.decimal << "'";
}

TEST(ParseDecimal, ErrorMessageQuotesTheWholeText)
{
    EXPECT_THAT([] { parse_decimal(" 4.7 Ohm", kDot); },
                ::testing::ThrowsMessage<EConvertError>("' 4.7 Ohm' is not a valid floating point value"));
}

TEST(ParseDecimal, ExtremeInputsStayClean)
{
    // Many digits before a large negative exponent must still land on the right value.
    const std::string long_mantissa = "1" + std::string(5000, '0') + "e-5000";
    // The digits alone stand for 1e5000, beyond the range of the type, so the exponent has to be
    // taken into account before the mantissa is turned into a value.
    EXPECT_EQ(parse_decimal(long_mantissa, kDot), 1.0L);
    // The opposite case: the 4 stands at decimal place 5001, so e5001 moves it just before the
    // point and gives 4.7. Dropping digits after some fixed count would lose it.
    EXPECT_EQ(parse_decimal("0." + std::string(5000, '0') + "47e5001", kDot), 4.7L);
    // This exponent does not fit a 32-bit integer; wrapping it could turn a vanishing value into a
    // large one.
    EXPECT_EQ(parse_decimal("1e-999999999999999999", kDot), 0.0L);

    // Below the normal range the value becomes a denormal, not an error.
    const long double tiny = parse_decimal("1e-4940", kDot);
    EXPECT_GT(tiny, 0.0L);
    EXPECT_LT(tiny, std::numeric_limits<long double>::min());
    // The ratio is compared, since 1e-4940 itself would become 0 as a double. The bound is loose
    // because a denormal has fewer bits left to hold the value.
    EXPECT_NEAR(static_cast<double>(tiny / 1e-4940L), 1.0, 1e-9);
}

TEST(DecimalToText, FifteenDigitsFixedOrExponent)
{
    // Fixed notation runs from 0.0001 up to 999999999999999, exponent notation outside it. The
    // choice is made after rounding to 15 digits: 999999999999999.9 rounds up to 1E15, and
    // 0.00009999999999999999 rounds up to 0.0001 and stays fixed. Negative zero loses its sign.
    const struct {
        long double value;
        const char* text;
    } cases[] = {
        {0.0L, "0"},
        {-0.0L, "0"},
        {4.7L, "4.7"},
        {0.47L, "0.47"},
        {-2.5L, "-2.5"},
        {1000.0L, "1000"},
        {470000.0L, "470000"},
        {0.1, "0.1"}, // the double nearest 0.1, not 0.1L
        {1.0L / 3.0L, "0.333333333333333"},
        {2.0L / 3.0L, "0.666666666666667"},
        {0.0001L, "0.0001"},
        {0.00001L, "1E-5"},
        {-0.000012345L, "-1.2345E-5"},
        {0.00009999999999999999L, "0.0001"},
        {999999999999999.0L, "999999999999999"},
        {999999999999999.9L, "1E15"},
        {1e15L, "1E15"},
        {123456789012345678.0L, "1.23456789012346E17"},
        {1e100L, "1E100"},
        {-1e-100L, "-1E-100"},
        {std::numeric_limits<long double>::max(), "1.18973149535723E4932"},
        {std::numeric_limits<long double>::infinity(), "INF"},
        {-std::numeric_limits<long double>::infinity(), "-INF"},
        {std::numeric_limits<long double>::quiet_NaN(), "NAN"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decimal_to_text(c.value, kDot), c.text) << c.text;
}

TEST(DecimalToText, RoundsHalfAwayFromZeroOnEighteenDigits)
{
    // 2.000000000000005 is stored a little below the half, but its 18-digit
    // expansion ends in ...500, so the half rounds up.
    EXPECT_EQ(decimal_to_text(2.000000000000005L, kDot), "2.00000000000001");
    // The half moves away from zero on the negative side too, not towards positive infinity.
    EXPECT_EQ(decimal_to_text(-2.000000000000005L, kDot), "-2.00000000000001");
    // A 19th digit only counts through the rounding to 18 digits.
    EXPECT_EQ(decimal_to_text(1.000000000000004999L, kDot), "1.00000000000001");
    // At 18 digits this ends in 499, below the half, so it rounds down. The value above ends in
    // 4999 at 19 digits, becomes 500 at 18, and only then rounds up.
    EXPECT_EQ(decimal_to_text(1.00000000000000499L, kDot), "1");
}

TEST(DecimalToText, UsesTheDecimalSeparatorButNeverGroups)
{
    EXPECT_EQ(decimal_to_text(4.7L, kComma), "4,7");
    EXPECT_EQ(decimal_to_text(1234567.5L, kComma), "1234567,5");
    EXPECT_EQ(decimal_to_text(0.00001234L, kComma), "1,234E-5");
}

TEST(DecimalToText, ReadsBackAsNearlyTheSameValue)
{
    // The fixed seed makes a failing value come up again on the next run with the same library.
    std::mt19937_64 random(47);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-30, 30);
    for (int i = 0; i < 2000; ++i) {
        const long double x = mantissa(random) * std::pow(10.0L, exponent(random));
        for (const Separators& separators : {kDot, kComma}) {
            const std::string text = decimal_to_text(x, separators);
            // The error is taken relative to x, which ranges over some sixty decades. Rounding to
            // 15 digits shifts a value by at most 5 parts in 1e15, inside the bound of 1e-14.
            EXPECT_NEAR(static_cast<double>(parse_decimal(text, separators) / x), 1.0, 1e-14) << text;
        }
    }
}

// ---------------------------------------------------------------- copy_text

TEST(CopyText, OneBasedAndClamped)
{
    // An index below 1 is raised to 1 without shortening the count: index -5 with count 2 gives
    // "ab", not "". The INT_MAX pairs would overflow if index and count were simply added.
    const struct {
        int index;
        int count;
        const char* result;
    } cases[] = {
        {1, 3, "abc"},
        {2, 2, "bc"},
        {5, 1, "e"},
        {3, 100, "cde"},
        {0, 2, "ab"},
        {-5, 2, "ab"},
        {6, 1, ""},
        {2, 0, ""},
        {2, -1, ""},
        {INT_MIN, INT_MAX, "abcde"},
        {INT_MAX, INT_MAX, ""},
        {3, INT_MAX, "cde"},
        {INT_MIN, INT_MIN, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(copy_text("abcde", c.index, c.count), c.result) << c.index << ", " << c.count;
    EXPECT_EQ(copy_text("", 1, 1), "");
}

// ---------------------------------------------------------------- format_text

TEST(FormatText, IntegersAndLiteralText)
{
    EXPECT_EQ(format_text("%d.%d.%d, Build %d", {1, 8, 1, 94}), "1.8.1, Build 94");
    // "%%" writes a percent sign and uses up no argument, so the single -5 is enough.
    EXPECT_EQ(format_text("%d%%", {-5}), "-5%");
    EXPECT_EQ(format_text("no directives", {}), "no directives");
}

TEST(FormatText, TwoDecimalsWithGrouping)
{
    // Rounding comes before grouping, so 999.999 gains a thousands separator as 1,000.00. Halves
    // are judged on 18 digits, which makes 0.005 into 0.01. A negative value that rounds to zero,
    // such as -0.004, shows no minus sign.
    const struct {
        long double value;
        Separators separators;
        const char* text;
    } cases[] = {
        {1234567.0L, kDot, "1,234,567.00"},
        {1234.5L, kComma, "1.234,50"},
        {999000000000.0L, kDot, "999,000,000,000.00"},
        {100000.0L, kDot, "100,000.00"},
        {999.999L, kDot, "1,000.00"},
        {0.0L, kDot, "0.00"},
        {0.1, kDot, "0.10"},
        {4.7L, kDot, "4.70"},
        {0.005L, kDot, "0.01"},
        {0.00499L, kDot, "0.00"},
        {0.0001L, kDot, "0.00"},
        {1.005L, kDot, "1.01"}, // stored as 1.00499999..., but 1.00500... at 18 digits
        {-1234.567L, kDot, "-1,234.57"},
        {-0.004L, kDot, "0.00"},
        {-0.0L, kDot, "0.00"},
        {1e20L, kDot, "100,000,000,000,000,000,000.00"},
        {1234567.0L, kUngrouped, "1234567.00"},
        {std::numeric_limits<long double>::infinity(), kDot, "INF"},
        {-std::numeric_limits<long double>::infinity(), kDot, "-INF"},
        {std::numeric_limits<long double>::quiet_NaN(), kDot, "NAN"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(format_text("%n", {c.value}, c.separators), c.text) << c.text;
}

TEST(FormatText, WidthPadsOnTheLeft)
{
    // The width is a minimum: 4.70 already has four characters, so 1 changes nothing and 8 adds
    // four spaces. A longer text is not cut, as the width of 3 shows.
    EXPECT_EQ(format_text("%1n", {4.7L}, kDot), "4.70");
    EXPECT_EQ(format_text("[%8n]", {4.7L}, kDot), "[    4.70]");
    EXPECT_EQ(format_text("%3n", {1234.0L}, kDot), "1,234.00");
}

TEST(FormatText, IntegerForDecimalDirectiveIsWidened)
{
    // Only this direction converts; a decimal given to %d is an error, as the next test checks.
    EXPECT_EQ(format_text("%1n", {1234567}, kDot), "1,234,567.00");
}

TEST(FormatText, MisuseIsAProgrammingError)
{
    // Arguments must match the directives exactly: too few, too many or the wrong kind all throw.
    // So do unknown letters, a width on %d, a directive cut off by the end of the text, and a
    // width too large for an integer.
    const struct {
        const char* format;
        std::initializer_list<FormatArg> args;
    } cases[] = {
        {"%d", {4.7L}},
        {"%d %d", {1}},
        {"%n", {}},
        {"%s", {1}},
        {"%x", {1}},
        {"%5d", {1}},
        {"%1", {1.0L}},
        {"100%", {}},
        {"%d", {1, 2}},
        {"%99999999999999999999999n", {1.0L}},
    };
    for (const auto& c : cases)
        EXPECT_THROW(format_text(c.format, c.args, kDot), std::logic_error) << c.format;
}

// ---------------------------------------------------------------- error_box_text

TEST(ErrorBoxText, AddsAFullStopAfterCharactersSortingAfterIt)
{
    // Only the last character counts, by its code against that of '.', 0x2E. '/' is 0x2F and gets
    // a full stop; '-' at 0x2D, ')' and '!' come before and get none. The byte 0xE9 must be
    // compared as unsigned, since as a signed char it would be negative and sort before. An empty
    // message has no last character and stays empty.
    const struct {
        const char* message;
        const char* shown;
    } cases[] = {
        {"", ""},
        {"Invalid value", "Invalid value."},
        {"'x' is not a valid integer value", "'x' is not a valid integer value."},
        {"Done.", "Done."},
        {"Really?", "Really?."}, // '?' sorts after '.' too
        {"Value: 47", "Value: 47."},
        {"Too big!", "Too big!"},
        {"(see above)", "(see above)"},
        {"range 1-", "range 1-"},
        {"path/", "path/."},
        {"caf\xE9", "caf\xE9."}, // Latin-1 letters count as after '.'
    };
    for (const auto& c : cases)
        EXPECT_EQ(error_box_text(c.message), c.shown) << c.message;
}

} // namespace
} // namespace vellisk
