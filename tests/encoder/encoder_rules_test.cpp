#include "encoder/encoder_rules.h"

#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>
#include <random>
#include <string>

#include "model/colour_table.h"

namespace vellisk {
namespace {

constexpr Separators kDot{'.', ','};
constexpr Separators kComma{',', '.'};

// Distinct stand-ins for the swatches and the body, so an effect names its entry.
VtocColours numbered_colours()
{
    VtocColours colours{};
    for (std::size_t i = 0; i < colours.size(); ++i)
        colours[i] = TColor(0x100 + i);
    return colours;
}
const VtocColours colours = numbered_colours();
TColor entry(int i) { return colours[std::size_t(i)]; }

using E = EncoderText;
using B = EncoderBand;

std::vector<TickEffect> blanking()
{
    const TColor body = entry(vtoc_blank_entry);
    return {WriteText{E::VtoC_txt, ""}, WriteText{E::vtocAbbv, ""},  PaintBand{B::Sp5Bnd1, body},
            PaintBand{B::Sp5Bnd2, body}, PaintBand{B::Sp5Bnd3, body}, PaintBand{B::Sp5Bnd4, body},
            PaintBand{B::Sp4Bnd1, body}, PaintBand{B::Sp4Bnd2, body}, PaintBand{B::Sp4Bnd3, body}};
}

std::vector<TickEffect> tick(EncoderState& state, std::string_view text, Separators separators = kDot)
{
    return encoder_tick(state, colours, text, separators);
}

// ------------------------------------------------------------------ the tick

TEST(EncoderTick, AWholeNumberWritesItsAbbreviationThenEachDigitThenTheMultipliers)
{
    EncoderState state;
    const std::vector<TickEffect> expected{
        WriteText{E::vtocAbbv, "4 Kilo Ohms"},
        WriteText{E::Vtoc_dlbl1, "4"}, PaintBand{B::Sp4Bnd1, entry(4)}, PaintBand{B::Sp5Bnd1, entry(4)},
        WriteText{E::Vtoc_dlbl2, "7"}, PaintBand{B::Sp4Bnd2, entry(7)}, PaintBand{B::Sp5Bnd2, entry(7)},
        WriteText{E::Vtoc_dlbl3, "0"}, PaintBand{B::Sp5Bnd3, entry(0)},
        PaintBand{B::Sp4Bnd3, entry(2)}, PaintBand{B::Sp5Bnd4, entry(1)},
    };
    EXPECT_EQ(tick(state, "4700"), expected);
    EXPECT_EQ(state.vtoc_colours, colours);
}

TEST(EncoderTick, MissingDigitsShowEmptyButPaintAndRecordZero)
{
    EncoderState state;
    const auto effects = tick(state, "5");
    EXPECT_EQ(effects[4], (TickEffect{WriteText{E::Vtoc_dlbl2, ""}}));
    EXPECT_EQ(effects[5], (TickEffect{PaintBand{B::Sp4Bnd2, entry(0)}}));
    EXPECT_EQ(effects[7], (TickEffect{WriteText{E::Vtoc_dlbl3, ""}}));
    EXPECT_EQ(state.vtoc_dig1, "5");
    EXPECT_EQ(state.vtoc_dig2, "0");
    EXPECT_EQ(state.vtoc_dig3, "0");
}

TEST(EncoderTick, AnEmptyBoxBlanksTheSevenBandsAndKeepsTheDigitTexts)
{
    EncoderState state;
    tick(state, "470");
    EXPECT_EQ(tick(state, ""), blanking());
    EXPECT_EQ(state.vtoc_dig1, "4");
    EXPECT_EQ(state.vtoc_dig3, "0");
}

TEST(EncoderTick, TextThatIsNoPlainWholeNumberKeepsWhatWasWrittenThenEmptiesTheBox)
{
    const WriteText wipe{E::VtoC_txt, ""};
    const struct Case {
        const char* text;
        std::vector<TickEffect> effects;
        const char* dig1; // as the tick leaves it; "9" is from the tick before
    } cases[] = {
        // Signs and leading spaces pass as an integer but not as a digit.
        {"-5", {WriteText{E::vtocAbbv, "-5 Ohms"}, WriteText{E::Vtoc_dlbl1, "-"}, wipe}, "-"},
        {"+5", {WriteText{E::vtocAbbv, "5 Ohms"}, WriteText{E::Vtoc_dlbl1, "+"}, wipe}, "+"},
        {" 47", {WriteText{E::vtocAbbv, "47 Ohms"}, WriteText{E::Vtoc_dlbl1, " "}, wipe}, " "},
        // The abbreviation rounds every row to single precision, ohms too.
        {"-123456789", {WriteText{E::vtocAbbv, "-123456792 Ohms"}, WriteText{E::Vtoc_dlbl1, "-"}, wipe}, "-"},
        {"47 ", {wipe}, "9"},
        {"4.7", {wipe}, "9"},
        {"1e3", {wipe}, "9"},
        {"4,700", {wipe}, "9"},
        {"$1F", {wipe}, "9"},
        {"0x10", {wipe}, "9"},
        {"abc", {wipe}, "9"},
        {"2147483648", {wipe}, "9"},
        {"9999999998", {wipe}, "9"},
        {"-9999999999", {wipe}, "9"},
        // Too large even for an extended decimal: not a number, so no message.
        {"1e99999", {wipe}, "9"},
    };
    for (const Case& c : cases) {
        EncoderState state;
        tick(state, "9");
        EXPECT_EQ(tick(state, c.text), c.effects) << c.text;
        EXPECT_EQ(state.vtoc_dig1, c.dig1) << c.text;
    }
}

TEST(EncoderTick, ATooLargeValueEmptiesTheBoxBeforeItsOneMessageThenBlanks)
{
    std::vector<TickEffect> expected{WriteText{E::VtoC_txt, ""}, ShowMessage{std::string(too_large_message)}};
    const auto blank = blanking();
    expected.insert(expected.end(), blank.begin(), blank.end());
    for (const char* text : {"9999999999", "10000000000", "1e10", "1E10", "9999999999.0", " 99999999999 ", "1e4000"}) {
        EncoderState state;
        EXPECT_EQ(tick(state, text), expected) << text;
    }
    EXPECT_EQ(too_large_message, "Cant Handle Such a Large Resistor! Blame Small Integers!");
}

TEST(EncoderTick, TheUsersDecimalSeparatorDecidesWhatIsANumber)
{
    EncoderState state;
    const std::vector<TickEffect> wipe{WriteText{E::VtoC_txt, ""}};
    EXPECT_EQ(tick(state, "4,7", kComma), wipe);
    EXPECT_EQ(tick(state, "4.7", kComma), wipe);
    EXPECT_EQ(tick(state, "9999999998,5", kComma).size(), 1u);
    EXPECT_EQ(std::get<ShowMessage>(tick(state, "9999999999,0", kComma)[1]).text, too_large_message);
    EXPECT_EQ(std::get<WriteText>(tick(state, "4700", kComma)[0]).text, "4 Kilo Ohms");
}

// --------------------------------------------------------------- abbreviation

TEST(AbbreviatedValue, WholeUnitsWithTheGigaStepOneBelowAThousandMillion)
{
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
    const auto fixed = [](float x) { return static_cast<__int128>(std::ldexp(static_cast<long double>(x), 60)); };
    const __int128 q = static_cast<__int128>(a) * (__int128{1} << 61);
    const __int128 lo = (fixed(std::nextafter(r, -INFINITY)) + fixed(r)) * d; // the midpoints
    const __int128 hi = (fixed(r) + fixed(std::nextafter(r, INFINITY))) * d;
    const bool even = (std::bit_cast<std::uint32_t>(r) & 1) == 0;
    if ((q > lo || (q == lo && even)) && (q < hi || (q == hi && even)))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a << " / " << d << " gave " << r;
}

TEST(SinglePrecisionQuotient, IsTheNearestFloatToTheExactQuotient)
{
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
    EXPECT_EQ(single_precision_quotient(2097152375, 1000), 2097152.5f);  // 2^21 + 3/8
    EXPECT_EQ(single_precision_quotient(16777217, 1), 16777216.0f);
    EXPECT_EQ(single_precision_quotient(-16777219, 1), -16777220.0f);
    EXPECT_EQ(single_precision_quotient(0, 1000), 0.0f);
}

// ------------------------------------------------------------ multiplier bands

TEST(MultiplierEntries, TheTextsLengthChoosesThem)
{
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
    for (std::size_t length : {15u, 16u, 100u}) {
        EncoderState state;
        const std::string text = std::string(length - 2, '0') + "47";
        const auto effects = tick(state, text);
        ASSERT_EQ(effects.size(), 11u) << length;
        EXPECT_EQ(effects[9], (TickEffect{PaintBand{B::Sp4Bnd3, entry(vtoc_blank_entry)}}));
        EXPECT_EQ(effects[10], (TickEffect{PaintBand{B::Sp5Bnd4, entry(vtoc_blank_entry)}}));
    }
}

// ------------------------------------------------------------------ tolerance

TEST(ToleranceSource, EachItemNamesTheShapeThatPaintsIt)
{
    EXPECT_EQ(tolerance_source("1% - Brown"), "brown");
    EXPECT_EQ(tolerance_source("2% - Red"), "red");
    EXPECT_EQ(tolerance_source("5% - Gold"), "gold");
    EXPECT_EQ(tolerance_source("10% - Silver"), "silver");
    EXPECT_EQ(tolerance_source("20% - No Band"), "spBG");
    for (const char* text : {"Select", "", "1% - brown", "10% - Silver ", "1", "20%"})
        EXPECT_FALSE(tolerance_source(text)) << text;
}

} // namespace
} // namespace vellisk
