// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "answers/decode_answer.h"
#include "answers/encode_answer.h"
#include "answers/json.h"
#include "answers/nearest_answer.h"
#include "resistor_code/part_code/decode.h"
#include "resistor_code/part_code/e_series.h"
#include "resistor_code/part_code/encode.h"
#include "resistor_code/part_code/nearest.h"
#include "resistor_code/numbers/value_text.h"
#include "support/words.h"

namespace vellisk::answers {
namespace {

using namespace vellisk::code;
using vellisk::testing::words;

// Runs band words, value texts and series through decode, encode and nearest, and compares the
// resulting text or JSON character for character. Small helpers flatten a core result to one
// string and put "bad: " before a refusal's message, so one table can mix good and refused input.
// The tables are walked with EXPECT, so the remaining rows still run after a failure. A Decimal is
// written as digits and a power of ten: {47, 2} is 4700.
std::string decoded(std::string_view bands)
{
    const auto answer = decode(words(bands));
    if (const auto* bad = std::get_if<BadValue>(&answer))
        return "bad: " + bad->message;
    return decoded_json(std::get<Decoded>(answer));
}

// Between them the rows use each colour accepted as a tolerance or a coefficient, and the missing
// band that means 20 %. Mixed case, gray and purple are accepted too.
TEST(Decode, ReadsThreeToSixBandsWithEveryToleranceAndCoefficientColour)
{
    // The limits are the value less and plus its tolerance: yellow violet red is 47 × 100 = 4700,
    // and 20 % of that is 940, so 3760 to 5640. Five and six bands have three digits before the
    // multiplier. Without a sixth band the coefficient is null, not left out.
    const std::pair<const char*, const char*> cases[] = {
        {"yellow violet red",
         R"({"ohms": 4700, "tolerance_percent": 20, "min_ohms": 3760, "max_ohms": 5640, "tcr_ppm_per_kelvin": null})"},
        {"yellow violet red gold",
         R"({"ohms": 4700, "tolerance_percent": 5, "min_ohms": 4465, "max_ohms": 4935, "tcr_ppm_per_kelvin": null})"},
        {"Brown BLACK pink silver",
         R"({"ohms": 0.01, "tolerance_percent": 10, "min_ohms": 0.009, "max_ohms": 0.011, "tcr_ppm_per_kelvin": null})"},
        {"white white white gold",
         R"({"ohms": 99000000000, "tolerance_percent": 5, "min_ohms": 94050000000, "max_ohms": 103950000000, "tcr_ppm_per_kelvin": null})"
},
        {"brown black black brown brown",
         R"({"ohms": 1000, "tolerance_percent": 1, "min_ohms": 990, "max_ohms": 1010, "tcr_ppm_per_kelvin": null})"},
        {"gray purple black gold red",
         R"({"ohms": 87, "tolerance_percent": 2, "min_ohms": 85.26, "max_ohms": 88.74, "tcr_ppm_per_kelvin": null})"},
        {"red red red black orange black",
         R"({"ohms": 222, "tolerance_percent": 0.05, "min_ohms": 221.889, "max_ohms": 222.111, "tcr_ppm_per_kelvin": 250})"},
        {"red red red black yellow brown",
         R"({"ohms": 222, "tolerance_percent": 0.02, "min_ohms": 221.9556, "max_ohms": 222.0444, "tcr_ppm_per_kelvin": 100})"},
        {"red red red black green red",
         R"({"ohms": 222, "tolerance_percent": 0.5, "min_ohms": 220.89, "max_ohms": 223.11, "tcr_ppm_per_kelvin": 50})"},
        {"red red red black blue orange",
         R"({"ohms": 222, "tolerance_percent": 0.25, "min_ohms": 221.445, "max_ohms": 222.555, "tcr_ppm_per_kelvin": 15})"},
        {"red red red black violet yellow",
         R"({"ohms": 222, "tolerance_percent": 0.1, "min_ohms": 221.778, "max_ohms": 222.222, "tcr_ppm_per_kelvin": 25})"},
        {"red red red black grey green",
         R"({"ohms": 222, "tolerance_percent": 0.01, "min_ohms": 221.9778, "max_ohms": 222.0222, "tcr_ppm_per_kelvin": 20})"},
        {"red red red black brown blue",
         R"({"ohms": 222, "tolerance_percent": 1, "min_ohms": 219.78, "max_ohms": 224.22, "tcr_ppm_per_kelvin": 10})"},
        {"red red red black brown violet",
         R"({"ohms": 222, "tolerance_percent": 1, "min_ohms": 219.78, "max_ohms": 224.22, "tcr_ppm_per_kelvin": 5})"},
        {"white white white white silver grey",
         R"({"ohms": 999000000000, "tolerance_percent": 10, "min_ohms": 899100000000, "max_ohms": 1098900000000, "tcr_ppm_per_kelvin": 1})"},
    };
    for (const auto& [bands, json] : cases)
        EXPECT_EQ(decoded(bands), json) << bands;
}

// A refusal names the word, its place and what may stand there. White is a valid digit and
// multiplier but no tolerance, so it fails as band 4; gold is a valid tolerance but fails as band
// 6.
TEST(Decode, RefusesABandThatCannotStandInItsPlace)
{
    const std::string digits = "black, brown, red, orange, yellow, green, blue, violet, grey or white";
    // 'purpel' is no colour at all, so its message lists all the colours; pink is a known colour
    // and gets the shorter list for the place it was put in.
    const std::pair<const char*, std::string> cases[] = {
        {"gold violet red", "'gold' cannot be band 1, a digit: expected " + digits},
        {"yellow pink red gold", "'pink' cannot be band 2, a digit: expected " + digits},
        {"yellow violet red white", "'white' cannot be band 4, the tolerance: expected brown, red, orange, yellow, "
                                    "green, blue, violet, grey, gold or silver, or none for no band"},
        {"yellow violet red pink", "'pink' cannot be band 4, the tolerance: expected brown, red, orange, yellow, "
                                   "green, blue, violet, grey, gold or silver, or none for no band"},
        {"red red red black brown gold", "'gold' cannot be band 6, the temperature coefficient: expected black, "
                                         "brown, red, orange, yellow, green, blue, violet or grey"},
        {"yellow violet purpel gold", "'purpel' is not a colour: expected black, brown, red, orange, yellow, green, "
                                      "blue, violet, grey, white, gold, silver or pink"},
        {"yellow violet", "2 bands given: expected 3 to 6 colours, such as yellow violet red gold"},
        {"", "0 bands given: expected 3 to 6 colours, such as yellow violet red gold"},
        {"red red red red red red red", "7 bands given: expected 3 to 6 colours, such as yellow violet red gold"},
    };
    for (const auto& [bands, message] : cases)
        EXPECT_EQ(decoded(bands), "bad: " + message) << bands;
}

std::string encoded(std::string_view value, std::optional<Decimal> tolerance = std::nullopt)
{
    // std::get throws if parse_value refused the text, so a mistyped value fails the test instead
    // of passing for a refusal by encode.
    const auto answer = encode(std::get<Decimal>(parse_value(value)), tolerance);
    if (const auto* bad = std::get_if<BadValue>(&answer))
        return "bad: " + bad->message;
    // The bands alone: the markings, and the words for a missing tolerance band, have tests of their own.
    const Encoded& codes = std::get<Encoded>(answer);
    return "4 bands: " + bands_text(codes.bands4) + "; 5 bands: " + bands_text(codes.bands5);
}

// Four bands hold two digits and five hold three, with multipliers from 0.001 (pink) to 10^9
// (white). That gives 10 × 0.001 = 0.01 Ω to 99 × 10^9 = 99 GΩ for four bands, and 0.1 Ω to 999 GΩ
// for five.
TEST(Encode, WritesTheFourAndFiveBandCodesAtAndPastTheirLimits)
{
    // 4.7 kΩ is 47 × 100, yellow violet red, or 470 × 10, yellow violet black brown. 4.75 kΩ needs
    // three digits, so only the five band code exists; 4.751 kΩ needs four and is refused.
    const std::pair<const char*, const char*> cases[] = {
        {"4.7 kΩ", "4 bands: yellow violet red; 5 bands: yellow violet black brown"},
        {"4k7", "4 bands: yellow violet red; 5 bands: yellow violet black brown"},
        {"R47", "4 bands: yellow violet silver; 5 bands: yellow violet black pink"},
        {"0", "4 bands: black; 5 bands: black"},
        {"0R0", "4 bands: black; 5 bands: black"},
        {"10m", "4 bands: brown black pink; 5 bands: none"},        // smallest with 4 bands
        {"1m", "4 bands: none; 5 bands: none"},                      // one past it: fits neither, but R001 does
        {"100m", "4 bands: brown black silver; 5 bands: brown black black pink"}, // smallest with 5 bands
        {"99m", "4 bands: white white pink; 5 bands: none"},          // one past the 5 bands' smallest
        {"99G", "4 bands: white white white; 5 bands: white white black grey"}, // largest with 4 bands
        {"100G", "4 bands: none; 5 bands: brown black black white"},  // one past it
        {"999G", "4 bands: none; 5 bands: white white white white"},  // largest with 5 bands
        {"1T", "bad"},                                                // one past it
        {"4.75k", "4 bands: none; 5 bands: yellow violet green brown"},
        {"4.751k", "bad"},
        {"1", "4 bands: brown black gold; 5 bands: brown black black silver"},
    };
    for (const auto& [value, text] : cases) {
        const std::string answer = encoded(value);
        EXPECT_EQ(answer.starts_with("bad: ") ? "bad" : answer, text) << value;
    }
    EXPECT_EQ(encoded("0.1m"), "bad: '0.0001 Ω' cannot be shown in 4 or 5 bands: expected at most 2 significant digits "
                             "from 0.01 Ω to 99 GΩ, or 3 from 0.1 Ω to 999 GΩ");
}

TEST(Encode, AddsTheToleranceBandOrListsTheTolerancesThatHaveOne)
{
    EXPECT_EQ(encoded("4k7", Decimal{5, 0}), "4 bands: yellow violet red gold; 5 bands: yellow violet black brown gold");
    // {25, -2} is 0.25 %, blue. A code that does not exist stays none and gets no tolerance band;
    // zero, below, keeps its single black band.
    EXPECT_EQ(encoded("100G", Decimal{25, -2}), "4 bands: none; 5 bands: brown black black white blue");
    EXPECT_EQ(encoded("0", Decimal{1, 0}), "4 bands: black; 5 bands: black");
    // These are 3 %, 20 % and 0.001 %. 20 % is refused although decode can give it, because it is
    // shown by leaving the band out and so has no colour.
    for (Decimal percent : {Decimal{3, 0}, Decimal{2, 1}, Decimal{1, -3}})
        EXPECT_EQ(encoded("4k7", percent), "bad: no colour stands for a tolerance of " + plain_text(percent)
                                               + " %: expected 0.01, 0.02, 0.05, 0.1, 0.25, 0.5, 1, 2, 5 or 10 %");
}

// A list holds one decade as whole numbers from 100 up to but not including 1000, even for the two
// digit series, so the 4.7 of E3 appears as 470.
TEST(ESeries, TwoDigitListsArePrintedAndThreeDigitListsFollowTheRule)
{
    const auto has = [](ESeries series, int value) {
        const auto values = series_values(series);
        return std::find(values.begin(), values.end(), value) != values.end();
    };
    const std::pair<ESeries, std::size_t> sizes[] = {{ESeries::E3, 3},   {ESeries::E6, 6},   {ESeries::E12, 12},
                                                     {ESeries::E24, 24}, {ESeries::E48, 48}, {ESeries::E96, 96},
                                                     {ESeries::E192, 192}};
    for (const auto& [series, size] : sizes) {
        const auto values = series_values(series);
        EXPECT_EQ(values.size(), size);
        EXPECT_EQ(values.front(), 100);
        EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
        EXPECT_LT(values.back(), 1000);
    }
    // The begin and end come from separate calls, so series_values must hand out views of one
    // stored list; fresh copies would not form a range.
    EXPECT_EQ(std::vector<int>(series_values(ESeries::E3).begin(), series_values(ESeries::E3).end()),
              (std::vector<int>{100, 220, 470}));
    EXPECT_EQ(std::vector<int>(series_values(ESeries::E6).begin(), series_values(ESeries::E6).end()),
              (std::vector<int>{100, 150, 220, 330, 470, 680}));
    // Printed values where E24 leaves the formula, and a few of the long lists.
    for (int value : {270, 300, 330, 360, 390, 430, 470, 820, 910})
        EXPECT_TRUE(has(ESeries::E24, value)) << value;
    for (int value : {105, 121, 178, 332, 464, 681, 953})
        EXPECT_TRUE(has(ESeries::E48, value)) << value;
    for (int value : {102, 107, 137, 174, 357, 499, 787, 976})
        EXPECT_TRUE(has(ESeries::E96, value)) << value;
    for (int value : {101, 104, 109, 117, 459, 920, 988})
        EXPECT_TRUE(has(ESeries::E192, value)) << value;
    // Rounding 100 × 10^(185/192) gives 919, but the standard list has 920 in that place. A list
    // made by the formula alone would fail here and on the 920 above.
    EXPECT_FALSE(has(ESeries::E192, 919));
    EXPECT_EQ(series_named("e96"), ESeries::E96);
    EXPECT_EQ(series_named("E5"), std::nullopt);
    EXPECT_EQ(series_named("E 24"), std::nullopt);
}

std::string nearest_json_of(ESeries series, std::string_view value)
{
    const auto answer = nearest(series, std::get<Decimal>(parse_value(value)));
    if (const auto* bad = std::get_if<BadValue>(&answer))
        return "bad: " + bad->message;
    // The series is passed along once more because the JSON states its name beside the result.
    return nearest_json(series, std::get<Nearest>(answer));
}

// Below is the largest member not above the value, and above is the smallest not below it, so on a
// member all three are the same. Past the last member the search goes on into the next decade: 800
// in E3 lies 330 from 470 and 200 from 1000, so 1000 is nearest.
TEST(Nearest, FindsTheNeighboursAcrossDecadeEdgesAndOnMembers)
{
    // The row with 1.000000000000000001 needs exact arithmetic: as a double it would round to 1
    // and count as a member, making above 1 instead of 1.1.
    struct Case {
        ESeries series;
        const char* value;
        const char* below;
        const char* above;
        const char* nearest;
    } cases[] = {
        {ESeries::E3, "800", "470", "1000", "1000"},
        {ESeries::E3, "0.5", "0.47", "1", "0.47"},
        {ESeries::E6, "8.5k", "6800", "10000", "10000"},
        {ESeries::E12, "9.9k", "8200", "10000", "10000"},
        {ESeries::E12, "4.5k", "3900", "4700", "4700"},
        {ESeries::E24, "9.5", "9.1", "10", "9.1"},
        {ESeries::E24, "9.6", "9.1", "10", "10"},
        {ESeries::E24, "4k7", "4700", "4700", "4700"},
        {ESeries::E24, "10", "10", "10", "10"},
        {ESeries::E48, "99", "95.3", "100", "100"},
        {ESeries::E96, "0R99", "0.976", "1", "1"},
        {ESeries::E96, "1M02", "1020000", "1020000", "1020000"},
        {ESeries::E192, "9.2k", "9200", "9200", "9200"},
        {ESeries::E192, "9.19k", "9090", "9200", "9200"},
        {ESeries::E192, "999G", "988000000000", "1000000000000", "1000000000000"},
        {ESeries::E24, "1.000000000000000001", "1", "1.1", "1"},
        {ESeries::E24, "0.0000000000000000000000000047", "0.0000000000000000000000000047",
         "0.0000000000000000000000000047", "0.0000000000000000000000000047"},
    };
    for (const Case& c : cases) {
        const std::string json = nearest_json_of(c.series, c.value);
        // The closing comma is part of the search text: without it, a nearest of 1 would also be
        // found in 10.
        const std::string expected = std::string("\"below\": ") + c.below + ", \"above\": " + c.above
                                     + ", \"nearest\": " + c.nearest + ",";
        EXPECT_NE(json.find(expected), std::string::npos) << c.value << " in " << series_name(c.series) << ": " << json;
    }
}

TEST(Nearest, ChoosesTheSmallerDifferenceAndTheLowerExactlyHalfway)
{
    const int decade[] = {100, 400};
    struct Case {
        // 250000000000000001 × 10^-15 is 250.000000000000001, closer to 250 than a double can tell
        // apart. 7000 lies 3000 from both 4000 and 10000, so the lower wins; 35 lies between 10
        // and 40, 25 and 5 away, and goes to 40.
        Decimal value, nearest;
    } cases[] = {
        {{25, 1}, {1, 2}},                     // halfway: the lower
        {{250000000000000001, -15}, {4, 2}},   // a hair above halfway
        {{249999999999999999, -15}, {1, 2}},   // a hair below
        {{2, 2}, {1, 2}},                      // 2x from each on a log scale, but nearer 100
        {{3, 2}, {4, 2}},                      // nearer 400 in ohms, though 3x and 1.33x apart
        {{7, 3}, {4, 3}},                      // past the last: halfway to the next decade's first
        {{7001, 0}, {1, 4}},
        {{35, 0}, {4, 1}},                     // a decade down
    };
    for (const Case& c : cases)
        EXPECT_EQ(nearest_in(decade, c.value).nearest, c.nearest) << plain_text(c.value);
    // The deviation printed is the one chosen by: 4.3k is -4.40 %, 4.7k +4.49 %.
    EXPECT_EQ(std::get<Nearest>(nearest(ESeries::E24, {4498, 0})).nearest, (Decimal{43, 2}));

    // 4700 is 200 away and 3900 is 600 away. The deviation is measured against the value asked
    // for, 200 / 4500 = 4.444… %, not against the member chosen.
    EXPECT_EQ(nearest_json_of(ESeries::E12, "4.5k"), R"({"ohms": 4500, "series": "E12", "below": 3900, "above": 4700, )"
                                                     R"("nearest": 4700, "deviation_percent": 4.44444444444444})");
    EXPECT_EQ(nearest_json_of(ESeries::E24, "0"), "bad: '0' is not above 0 Ω: expected a resistance above 0");
}

TEST(AnswerText, ReadsAsThePeopleFormsAndEscapesJsonStrings)
{
    EXPECT_EQ(decoded_text(std::get<Decoded>(decode(words("yellow violet red gold")))),
              "4.7 kΩ ±5 % (4.465 kΩ … 4.935 kΩ)");
    // The sixth band adds the coefficient at the end; the four band text above has no such part.
    EXPECT_EQ(decoded_text(std::get<Decoded>(decode(words("brown black black brown brown red")))),
              "1 kΩ ±1 % (990 Ω … 1.01 kΩ), 50 ppm/K");
    // 472 is 47 × 10^2 and 4701 is 470 × 10^1: the last digit of a marking is the power of ten.
    EXPECT_EQ(encoded_text(std::get<Encoded>(encode({47, 2}, Decimal{5, 0}))),
              "4 bands: yellow violet red gold; 5 bands: yellow violet black brown gold; SMD: 472, 4701");
    // Built by hand to have both codes and the markings missing at once, since encode finds codes
    // for 4700. Each missing part must still print as none.
    EXPECT_EQ(encoded_text(Encoded{{47, 2}, std::nullopt, std::nullopt, {}}), "4 bands: none; 5 bands: none; SMD: none");
    EXPECT_EQ(nearest_text(ESeries::E12, std::get<Nearest>(nearest(ESeries::E12, {45, 2}))),
              "4.5 kΩ in E12: nearest 4.7 kΩ (+4.44 %), below 3.9 kΩ, above 4.7 kΩ");
    EXPECT_EQ(nearest_text(ESeries::E24, std::get<Nearest>(nearest(ESeries::E24, {47, 2}))),
              "4.7 kΩ in E24: nearest 4.7 kΩ (+0.00 %), below 4.7 kΩ, above 4.7 kΩ");
    EXPECT_EQ(encoded_json(std::get<Encoded>(encode({1, 11}, std::nullopt))),
              R"({"ohms": 100000000000, "bands4": null, "bands5": ["brown", "black", "black", "white"], "smd": ["1009"]})");

    EXPECT_EQ(json::string("4.7 kΩ"), "\"4.7 kΩ\"");
    // 0xFF can never occur in UTF-8, and 0xCE starts a pair whose second byte is absent, so each
    // becomes U+FFFD. The literals are split because a hex escape would otherwise take the
    // following 1 as one of its digits.
    EXPECT_EQ(json::string("\xff" "1\xce"), "\"\uFFFD" "1\uFFFD\"");
    // These three bytes would spell the surrogate U+D800, which UTF-8 does not allow, so each byte
    // is replaced on its own.
    EXPECT_EQ(json::string("\xed\xa0\x80"), "\"\uFFFD\uFFFD\uFFFD\"");
    // DEL and the C1 controls are escaped too: a terminal showing the line must not obey them.
    EXPECT_EQ(json::string("a\x7f" "b\xc2\x9b" "c\xc2\xa0"), "\"a\\u007fb\\u009bc\xc2\xa0\"");
}

} // namespace
} // namespace vellisk::answers
