// SPDX-License-Identifier: GPL-3.0-or-later
#include "encoder/encoder_rules.h"

#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>
#include <random>
#include <string>

#include "model/colour_table.h"
#include "support/separators.h"

namespace vellisk {
namespace {

using testing::kComma;
using testing::kDot;

EncoderTick tick(std::string_view text, Separators separators = kDot) { return encoder_tick(text, separators); }

// Builds the result of a tick that stopped early. It carries whatever was produced before the
// stop, and the multipliers are always empty because they come last.
EncoderTick ended(TickEnd end, std::optional<std::string> abbreviation = std::nullopt,
                  std::vector<DigitReading> digits = {})
{
    return {.end = end, .abbreviation = std::move(abbreviation), .digits = std::move(digits), .multipliers = {}};
}

// ------------------------------------------------------------------ the tick

TEST(EncoderTick, AWholeNumberGivesItsAbbreviationEachDigitAndTheMultipliers)
{
    // Units are cut, not rounded, so 4.7 kilo reads as 4. The multipliers are for the 4-band and
    // the 5-band code: 47 times 10^2 and 470 times 10^1 both make 4700.
    const EncoderTick expected{.end = TickEnd::Painted,
                               .abbreviation = "4 Kilo Ohms",
                               .digits = {{"4", 4}, {"7", 7}, {"0", 0}},
                               .multipliers = MultiplierEntries{2, 1}};
    EXPECT_EQ(tick("4700"), expected);
}

TEST(EncoderTick, MissingDigitsShowEmptyButPaintAsZero)
{
    // A missing digit has an empty text but still a colour row, 0, so the two halves of a reading
    // differ on purpose.
    EXPECT_EQ(tick("5").digits, (std::vector<DigitReading>{{"5", 5}, {"", 0}, {"", 0}}));
    EXPECT_EQ(tick("47").digits, (std::vector<DigitReading>{{"4", 4}, {"7", 7}, {"", 0}}));
}

TEST(EncoderTick, AnEmptyBoxBlanks)
{
    // Empty text has an end of its own, distinct from text that fails to convert.
    EXPECT_EQ(tick(""), ended(TickEnd::Blank));
}

TEST(EncoderTick, TextThatIsNoPlainWholeNumberKeepsWhatCameBeforeThenEmptiesTheBox)
{
    // The expected fields show how far each tick got. "-5" converts and is abbreviated, then stops
    // at its first character, so one reading without a digit remains. "47 " already fails as an
    // integer, so nothing remains.
    const struct Case {
        const char* text;
        EncoderTick result;
    } cases[] = {
        // Signs and leading spaces pass as an integer but not as a digit.
        {"-5", ended(TickEnd::NotWholeNumber, "-5 Ohms", {{"-", std::nullopt}})},
        {"+5", ended(TickEnd::NotWholeNumber, "5 Ohms", {{"+", std::nullopt}})},
        {" 47", ended(TickEnd::NotWholeNumber, "47 Ohms", {{" ", std::nullopt}})},
        // The abbreviation rounds every row to single precision, ohms too.
        {"-123456789", ended(TickEnd::NotWholeNumber, "-123456792 Ohms", {{"-", std::nullopt}})},
        {"47 ", ended(TickEnd::NotWholeNumber)},
        {"4.7", ended(TickEnd::NotWholeNumber)},
        {"1e3", ended(TickEnd::NotWholeNumber)},
        {"4,700", ended(TickEnd::NotWholeNumber)},
        {"$1F", ended(TickEnd::NotWholeNumber)},
        {"0x10", ended(TickEnd::NotWholeNumber)},
        {"abc", ended(TickEnd::NotWholeNumber)},
        {"2147483648", ended(TickEnd::NotWholeNumber)},
        {"9999999998", ended(TickEnd::NotWholeNumber)},
        {"-9999999999", ended(TickEnd::NotWholeNumber)},
        // Too large even for an extended decimal: not a number, so no message.
        {"1e99999", ended(TickEnd::NotWholeNumber)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tick(c.text), c.result) << c.text;
}

TEST(EncoderTick, ATooLargeValueEndsTheTickBeforeAnythingIsRead)
{
    // The limit, 9999999999, is itself too large. This check reads decimals, exponents and
    // surrounding spaces, which the later integer reading refuses. "1e4000" is past the range of a
    // double but still counts as a number here.
    for (const char* text : {"9999999999", "10000000000", "1e10", "1E10", "9999999999.0", " 99999999999 ", "1e4000"})
        EXPECT_EQ(tick(text), ended(TickEnd::TooLarge)) << text;
    EXPECT_EQ(too_large_message, "Cant Handle Such a Large Resistor! Blame Small Integers!");
}

TEST(EncoderTick, TheUsersDecimalSeparatorDecidesWhatIsANumber)
{
    EXPECT_EQ(tick("4,7", kComma).end, TickEnd::NotWholeNumber);
    EXPECT_EQ(tick("4.7", kComma).end, TickEnd::NotWholeNumber);
    // Just under the limit once the comma is read as the decimal point, so the tick goes on and
    // fails as an integer. The next text sits exactly on the limit.
    EXPECT_EQ(tick("9999999998,5", kComma).end, TickEnd::NotWholeNumber);
    EXPECT_EQ(tick("9999999999,0", kComma).end, TickEnd::TooLarge);
    EXPECT_EQ(tick("4700", kComma).abbreviation, "4 Kilo Ohms");
}

// --------------------------------------------------------------- abbreviation

TEST(AbbreviatedValue, WholeUnitsWithTheGigaStepOneBelowAThousandMillion)
{
    // The quotient is rounded to a float and then cut. Just below 1000, floats are about 0.00006
    // apart, so 999.999969 stays under and gives 999, while 999.99997 becomes 1000. The unit is
    // chosen from the integer, so that one still reads as Mega.
    const struct {
        std::int32_t a;
        const char* text;
    } cases[] = {
        {0, "0 Ohms"},
        {5, "5 Ohms"},
        {999, "999 Ohms"},
        {1000, "1 Kilo Ohms"},
        {4700, "4 Kilo Ohms"},
        {999999, "999 Kilo Ohms"},
        {1000000, "1 Mega Ohms"},
        {511999984, "511 Mega Ohms"},
        {511999985, "512 Mega Ohms"},
        {999999969, "999 Mega Ohms"},
        {999999970, "1000 Mega Ohms"},
        {999999998, "1000 Mega Ohms"},
        {999999999, "1 Giga Ohms"},
        {1000000000, "1 Giga Ohms"},
        {1999999940, "1 Giga Ohms"},
        {1999999941, "2 Giga Ohms"},
        {INT_MAX, "2 Giga Ohms"},
        {-5, "-5 Ohms"},
        {INT_MIN, "-2147483648 Ohms"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(abbreviated_value(c.a), c.text) << c.a;
}

// Whether r is the single-precision value nearest to a / d, ties to even,
// decided exactly: every value is scaled by 2^61 * d into a 128-bit integer.
::testing::AssertionResult nearest_single(std::int32_t a, std::int32_t d, float r)
{
    // Scaling by 2^60 and then adding two neighbouring floats gives their midpoint scaled by 2^61,
    // which is why the quotient below uses 2^61. Multiplying by d avoids any division, and the
    // largest products, near 2^122, fit in 128 bits.
    const auto fixed = [](float x) { return static_cast<__int128>(std::ldexp(static_cast<long double>(x), 60)); };
    const __int128 q = static_cast<__int128>(a) * (__int128{1} << 61);
    const __int128 lo = (fixed(std::nextafter(r, -INFINITY)) + fixed(r)) * d; // the midpoints
    const __int128 hi = (fixed(r) + fixed(std::nextafter(r, INFINITY))) * d;
    // The lowest bit of a float's pattern is the lowest bit of its significand, so zero there
    // means even.
    const bool even = (std::bit_cast<std::uint32_t>(r) & 1) == 0;
    // A quotient on a midpoint belongs to r only when r is even. For a = 0, the neighbours of zero
    // scale down to 0 too, so all three values are equal and the even case accepts it.
    if ((q > lo || (q == lo && even)) && (q < hi || (q == hi && even)))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a << " / " << d << " gave " << r;
}

TEST(SinglePrecisionQuotient, IsTheNearestFloatToTheExactQuotient)
{
    // The fixed seed keeps the draws the same from run to run, so a failure can be repeated.
    std::mt19937 random(20240607);
    std::uniform_int_distribution<std::int32_t> any(INT_MIN, INT_MAX);
    for (std::int32_t d : {1, 1000, 1000000, 1000000000}) {
        for (int i = 0; i < 20000; ++i) {
            const std::int32_t a = any(random);
            EXPECT_TRUE(nearest_single(a, d, single_precision_quotient(a, d)));
        }
    }
    // Exactly halfway between two floats: the one with the even significand.
    EXPECT_EQ(single_precision_quotient(2097152125, 1000), 2097152.0f);  // 2^21 + 1/8
    // Floats near 2^21 are 0.25 apart, so 2097152.375 is midway between .25 and .5, and .5 has the
    // even significand.
    EXPECT_EQ(single_precision_quotient(2097152375, 1000), 2097152.5f);  // 2^21 + 3/8
    EXPECT_EQ(single_precision_quotient(16777217, 1), 16777216.0f);
    // Floats are 2 apart here. The value lies between -16777218 and -16777220, and the second is
    // the even one, so the tie moves away from zero.
    EXPECT_EQ(single_precision_quotient(-16777219, 1), -16777220.0f);
    EXPECT_EQ(single_precision_quotient(0, 1000), 0.0f);
}

// Where a rounding to long double on the way could go wrong: quotients exactly
// halfway between two floats, and the whole numbers either side of them, for
// each divisor the abbreviation uses, in every binade the quotients reach.
TEST(SinglePrecisionQuotient, HalfwayQuotientsAndTheirNeighboursRoundToTheNearestFloat)
{
    for (std::int64_t d : {1, 1000, 1000000, 1000000000}) {
        // M advances by an even step, which keeps it odd and so keeps every point a true halfway
        // case, while thinning out the millions of candidates.
        for (int k = -30; k <= 30; ++k) {
            // a = d * M * 2^(k-24) for odd M from 2^24 + 1: halfway points in [2^k, 2^(k+1)).
            for (std::int64_t M = (std::int64_t{1} << 24) + 1; M < (std::int64_t{1} << 25); M += 2 * 99991) {
                // With d = 1000, k = 21 and M = 2^24 + 1 this gives 2097152125, whose quotient is
                // 2^21 + 1/8. M * d stays below 2^55, so neither the 64-bit product nor the
                // conversion loses anything.
                const long double halfway = std::ldexp(static_cast<long double>(M * d), k - 24);
                // Only whole numbers can be a dividend, and the neighbour above must still fit in
                // 32 bits.
                if (halfway != std::floor(halfway) || halfway + 1 > INT_MAX)
                    continue;
                // The value below, the tie itself and the value above must round down, to even and
                // up; a second rounding on the way would pull a neighbour onto the tie.
                for (std::int64_t a : {std::int64_t(halfway) - 1, std::int64_t(halfway), std::int64_t(halfway) + 1})
                    for (std::int32_t sign : {1, -1})
                        EXPECT_TRUE(nearest_single(std::int32_t(sign * a), std::int32_t(d),
                                                   single_precision_quotient(std::int32_t(sign * a), std::int32_t(d))));
            }
        }
    }
}

// ------------------------------------------------------------ multiplier bands

TEST(MultiplierEntries, TheTextsLengthChoosesThem)
{
    // The exponents are the length less 2 for four bands and less 3 for five. "47" gives 47 times
    // 1 and 470 times 0.1, hence row 0 and gold; "5" needs 0.1 and 0.01. Leading zeros count, so
    // "047" has the entries of "470".
    const struct {
        std::string text;
        MultiplierEntries entries;
    } cases[] = {
        {"0", {0, 0}},
        {"5", {gold_row, silver_row}},
        {"00", {0, gold_row}},
        {"47", {0, gold_row}},
        {"470", {1, 0}},
        {"047", {1, 0}},
        {"4700", {2, 1}},
        {"2147483647", {8, 7}},
        {"00000000000047", {vtoc_blank_entry, silver_row}}, // 14: the 4-band one reaches the body colour
        {"000000000000047", {vtoc_blank_entry, vtoc_blank_entry}},
        {std::string(40, '0') + "47", {vtoc_blank_entry, vtoc_blank_entry}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(multiplier_entries(c.text), c.entries) << c.text;
}

TEST(EncoderTick, LongTextsOfLeadingZerosNeverPaintPastTheTable)
{
    // 15 is the shortest length at which both entries are blank. The text still converts to 47, so
    // the tick runs to its end however many zeros come first.
    for (std::size_t length : {15u, 16u, 100u}) {
        const EncoderTick result = tick(std::string(length - 2, '0') + "47");
        EXPECT_EQ(result.end, TickEnd::Painted) << length;
        EXPECT_EQ(result.multipliers, (MultiplierEntries{vtoc_blank_entry, vtoc_blank_entry})) << length;
    }
}

// ------------------------------------------------------------------ tolerance

TEST(ToleranceEntry, EachItemNamesTheColourThatPaintsIt)
{
    // The item has to match in full: the list at the end shows that another case, a trailing space
    // or just the leading figure gives no entry.
    EXPECT_EQ(tolerance_entry("1% - Brown"), 1);
    EXPECT_EQ(tolerance_entry("2% - Red"), 2);
    EXPECT_EQ(tolerance_entry("5% - Gold"), gold_row);
    EXPECT_EQ(tolerance_entry("10% - Silver"), silver_row);
    EXPECT_EQ(tolerance_entry("20% - No Band"), vtoc_blank_entry);
    for (const char* text : {"Select", "", "1% - brown", "10% - Silver ", "1", "20%"})
        EXPECT_FALSE(tolerance_entry(text)) << text;
}

} // namespace
} // namespace vellisk
