// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "resistor_code/numbers/value_text.h"
#include "resistor_code/part_code/measured.h"
#include "support/words.h"

namespace vellisk::code {
namespace {

using vellisk::testing::words;

Decimal value(std::string_view text) { return std::get<Decimal>(parse_value(text)); }

// The verdicts, each reading of the code as "verdict" joined by " | ", or the refusal.
std::string verdicts(std::string_view reading, std::string_view accuracy, std::string_view code)
{
    const ESeries e24[] = {ESeries::E24};
    const auto answer = measured(value(reading), value(accuracy), e24, words(code));
    if (const auto* bad = std::get_if<BadValue>(&answer))
        return "bad: " + bad->message;
    std::string text;
    for (const CodeCheck& check : *std::get<Measured>(answer).code)
        text.append(text.empty() ? "" : " | ").append(verdict_words(check.verdict));
    return text;
}

TEST(Measured, JudgesTheMetersRangeAgainstTheCodesExactlyAtTheEdges)
{
    // 4.7 kΩ ±5 % allows 4465 Ω to 4935 Ω.
    const char* const code = "yellow violet red gold";
    struct Case {
        const char* reading;
        const char* accuracy;
        const char* verdict;
    };
    const Case cases[] = {
        {"4620", "1", "in spec"},
        {"4465", "0", "in spec"},                     // on the edge is inside
        {"4464.999999999999999", "0", "out of spec"}, // a hair past it, which a double would miss
        {"4935", "0", "in spec"},
        {"4935.000000000000001", "0", "out of spec"},
        {"4510", "1", "unsure"},                      // 4464.9 to 4555.1: the meter cannot tell
        {"4421", "1", "unsure"},                      // up to 4465.21
        {"4420", "1", "out of spec"},                 // up to 4464.2
        {"4985", "1", "out of spec"},                 // from 4935.15
        {"4700", "50", "unsure"},
    };
    for (const auto& [reading, accuracy, verdict] : cases)
        EXPECT_EQ(verdicts(reading, accuracy, code), verdict) << reading << " at " << accuracy << " %";

    // Each reading of a marking; a jumper's range is 0 Ω alone.
    EXPECT_EQ(verdicts("10.3", "1", "10R"), "in spec | out of spec"); // 10 Ω ±5 %, or EIA-96 1.24 Ω ±1 %
    EXPECT_EQ(verdicts("0", "1", "000"), "in spec");
    EXPECT_EQ(verdicts("0.01", "1", "000"), "out of spec");
    EXPECT_EQ(verdicts("1k", "0", "brown black red none"), "in spec");
    EXPECT_EQ(verdicts("1.2000000001k", "0", "brown black red none"), "out of spec");

    // A bad code or accuracy is refused as decode would refuse it.
    EXPECT_EQ(verdicts("1k", "1", "gold black red"),
              "bad: 'gold' cannot be band 1, a digit: expected black, brown, red, orange, yellow, green, blue, violet, "
              "grey or white");
    EXPECT_EQ(verdicts("1k", "50.000000000000001", code),
              "bad: an accuracy of 50.000000000000001 % says little of a part: expected 0 to 50 %");
}

TEST(Measured, CouldBeEveryStandardValueWhoseRangeMeetsTheMetersNearestFirst)
{
    struct Case {
        const char* reading;
        const char* accuracy;
        std::vector<ESeries> series;
        const char* could_be; // "series ohms bands4 / bands5", nearest first
    };
    const Case cases[] = {
        {"4.62k", "1", {ESeries::E24, ESeries::E96}, "E96 4640 - / yellow blue yellow brown brown, "
                                                     "E24 4700 yellow violet red gold / yellow violet black brown gold, "
                                                     "E96 4530 - / yellow green orange brown brown"},
        // 4.7 kΩ ±5 % reaches 4935 Ω and no further.
        {"4935", "0", {ESeries::E24}, "E24 5100 green brown red gold / green brown black brown gold, "
                                      "E24 4700 yellow violet red gold / yellow violet black brown gold"},
        {"4935.000000000000001", "0", {ESeries::E24}, "E24 5100 green brown red gold / green brown black brown gold"},
        // 20 %: no tolerance band, written as decode reads it. A series given twice counts once.
        {"1k", "1", {ESeries::E6, ESeries::E6}, "E6 1000 brown black red none / brown black black brown none"},
        // Past what bands can show: the value, with no code.
        {"1T", "1", {ESeries::E3}, "E3 1000000000000 - / -"},
        {"0", "1", {ESeries::E24}, ""},
        {"4.53k", "0", {ESeries::E48}, ""}, // between 4.42k and 4.64k, each ±2 %: up to 4.5084k and from 4.5472k
    };
    for (const auto& [reading, accuracy, series, could_be] : cases) {
        const auto answer = measured(value(reading), value(accuracy), series, std::nullopt);
        ASSERT_TRUE(std::holds_alternative<Measured>(answer)) << reading;
        const Measured& m = std::get<Measured>(answer);
        EXPECT_FALSE(m.code);
        std::string text;
        for (const CouldBe& c : m.could_be) {
            const auto names = [](const auto& bands) {
                std::string joined;
                for (std::string_view name : bands.value_or(std::vector<std::string_view>{}))
                    joined.append(joined.empty() ? "" : " ").append(name);
                return joined.empty() ? std::string("-") : joined;
            };
            text.append(text.empty() ? "" : ", ")
                .append(series_name(c.series))
                .append(" " + plain_text(c.ohms) + " " + names(c.bands4) + " / " + names(c.bands5));
        }
        EXPECT_EQ(text, could_be) << reading;
    }
}

} // namespace
} // namespace vellisk::code
