// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "decoder/decoder_rules.h"
#include "model/number_text.h"

namespace vellisk {
namespace {

TEST(BandPick, DigitComesFromTheFirstCharacterColourOnlyFromAWholeItem)
{
    // The two results are independent. "4 - Yellow " loses its row to the trailing space yet still
    // gives 4, and empty text gives neither without being an error.
    struct Case {
        const char* text;
        std::optional<int> row;
        std::optional<int> digit;
    } cases[] = {
        {"7 - Violet", 7, 7},
        {"0 - Black", 0, 0},
        {"9 - White", 9, 9},
        {"7", std::nullopt, 7},
        {"7 - violet", std::nullopt, 7},
        {"4 - Yellow ", std::nullopt, 4},
        {"0 Select", std::nullopt, 0},
        {"", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        const BandPick pick = band_pick(c.text);
        EXPECT_EQ(pick.colour_row, c.row) << c.text;
        EXPECT_EQ(pick.digit, c.digit) << c.text;
    }
}

TEST(BandPick, ANonDigitFirstCharacterIsAConversionErrorNamingThatCharacter)
{
    // " 7" and "+1" fail because just the first character is converted, and a space or a sign
    // alone is no integer. The message names that character and not the whole text.
    for (const char* text : {"a", "abc", " 7", "-", "+1"})
        EXPECT_THAT([&] { band_pick(text); },
                    ::testing::ThrowsMessage<EConvertError>(
                        "'" + std::string(1, text[0]) + "' is not a valid integer value"))
            << text;
}

struct TickCase {
    // Three digits, then the multiplier as a factor: {1, 0, 0, 100.0} in 4-band mode is 10 times
    // 100.
    DecoderState state;
    bool five_band;
    const char* value;
    const char* abbreviation; // null: no unit applies and the box keeps its text
};

TEST(DecoderTick, UnitBoundaries)
{
    // The mode decides how many digits count: {0, 4, 7, 1.0} in 5-band mode is 047 times 1, or 47.
    // The last row gives 999.4995, shown as 999.50, which is above the plain ohms and below the
    // kilo step.
    const TickCase cases[] = {
        {{1, 0, 0, 100.0}, false, "1,000.00", "1 Kilo Ohms"},
        {{9, 9, 9, 1.0}, true, "999.00", "999 Ohms"},
        {{1, 0, 0, 1e6}, false, "10,000,000.00", "10 Mega Ohms"},
        {{1, 0, 0, 1e4}, false, "100,000.00", "100 Kilo Ohms"},
        {{1, 0, 0, 1e5}, false, "1,000,000.00", "1 Mega Ohms"},
        {{1, 0, 0, 1e8}, false, "1,000,000,000.00", "1 Giga Ohms"},
        {{9, 9, 9, 1e9}, true, "999,000,000,000.00", "999 Giga Ohms"},
        {{4, 7, 0, 0.01}, false, "0.47", "0.47 Ohms"},
        {{0, 0, 0, 1e9}, false, "0.00", "0 Ohms"},
        {{4, 7, 0, 0.0}, false, "0.00", "0 Ohms"},
        {{0, 4, 7, 1.0}, true, "47.00", "47 Ohms"},
        // No band gives a value between 999 and 1000; the rule still leaves the box alone there.
        {{9, 9, 9, 1.0005}, true, "999.50", nullptr},
    };
    for (const TickCase& c : cases) {
        const DecoderReadout out = decoder_tick(c.state, c.five_band);
        EXPECT_EQ(out.value, c.value);
        // The null pointer has to be turned into an empty optional first, as building a
        // std::string from it would be undefined behaviour.
        const auto expected = c.abbreviation ? std::optional<std::string>(c.abbreviation) : std::nullopt;
        EXPECT_EQ(out.abbreviation, expected) << c.value;
    }
}

TEST(DecoderTick, ReadsAllThreeDigitsInEitherMode)
{
    // The digit texts report band 3 even when it doesn't count. Had its 2 been used, the value
    // would be 47,200.00.
    const DecoderReadout out = decoder_tick({4, 7, 2, 100.0}, false);
    EXPECT_EQ(out.digits, (std::array<std::string, 3>{"4", "7", "2"}));
    EXPECT_EQ(out.value, "4,700.00"); // band 3 is ignored in 4-band mode
}

TEST(DecoderTick, FollowsTheUsersSeparators)
{
    // The separators are passed in, so this test changes no shared setting.
    const DecoderReadout out = decoder_tick({4, 7, 0, 100.0}, false, {',', '.'});
    EXPECT_EQ(out.value, "4.700,00");
    EXPECT_EQ(out.abbreviation, "4,7 Kilo Ohms");
}

} // namespace
} // namespace vellisk
