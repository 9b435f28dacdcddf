// SPDX-License-Identifier: GPL-3.0-or-later
#include "encoder/nearest_value.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/number_text.h"
#include "resistor_code/part_code/e_series.h"

namespace vellisk {
namespace {

TEST(NearestValue, ScalesTheStandardValueToTheTypedLength)
{
    // The figure is the first three characters, filled up with zeros. "4500" gives 450, E12 picks
    // 470, and the typed length scales that to 4700. Scaling down drops the fraction, so "5" goes
    // from 470 to 4. From ten characters on, these rows return the text as typed.
    const struct {
        const char* text;
        Series series;
        const char* figure;
        const char* result;
    } cases[] = {
        {"5", Series::E12, "500", "4"}, // 4.7, whole ohms only
        {"5", Series::E24, "500", "5"},
        {"1", Series::E12, "100", "1"},
        {"2", Series::E12, "200", "1"},
        {"3", Series::E12, "300", "2"},
        {"0", Series::E12, "000", "1"},
        {"0", Series::E24, "000", "1"},
        {"47", Series::E12, "470", "47"},
        {"47", Series::E24, "470", "47"},
        {"95", Series::E12, "950", "100"}, // 1000 cut to two characters would read 10
        {"95", Series::E24, "950", "91"},
        {"75", Series::E24, "750", "75"},
        {"74", Series::E24, "740", "75"},
        {"999", Series::E12, "999", "1000"},
        {"999", Series::E24, "999", "1000"},
        {"047", Series::E12, "047", "100"},
        {"4500", Series::E12, "450", "4700"},
        {"4500", Series::E24, "450", "4300"},
        {"9999", Series::E12, "999", "10000"},
        {"45678", Series::E12, "456", "47000"},
        {"456789", Series::E12, "456", "470000"},
        {"4567890", Series::E12, "456", "4700000"},
        {"45678901", Series::E12, "456", "47000000"},
        {"999999999", Series::E12, "999", "1000000000"},
        {"1234567890", Series::E12, "123", "1234567890"},
        {"99999999999999", Series::E24, "999", "99999999999999"},
        // The figure is read as an integer, sign, spaces and all.
        {"-12", Series::E24, "-12", "100"},
        {" 99", Series::E24, " 99", "100"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(working_figure(c.text), c.figure) << c.text;
        EXPECT_EQ(nearest_value(c.text, c.series), c.result) << c.text;
    }
}

TEST(SeriesRanges, EndHalfwayBetweenNeighbouringStandardValues)
{
    // Both lists close with 1000, the first value of the next decade, so that figures near the top
    // can round up: 950 in E12 is past 910 and takes 1000.
    const std::vector<std::string> e12{"100", "120", "150", "180", "220", "270", "330",
                                       "390", "470", "560", "680", "820", "1000"};
    const std::vector<std::string> e24{"100", "110", "120", "130", "150", "160", "180", "200", "220",
                                       "240", "270", "300", "330", "360", "390", "430", "470", "510",
                                       "560", "620", "680", "750", "820", "910", "1000"};
    for (const auto& [series, values] : {std::pair{Series::E12, e12}, std::pair{Series::E24, e24}}) {
        const auto ranges = series_ranges(series);
        // The loop indexes both lists by the same position, so differing sizes must stop the test
        // here.
        ASSERT_EQ(ranges.size(), values.size());
        for (std::size_t i = 0; i < ranges.size(); ++i) {
            EXPECT_EQ(ranges[i].standard, values[i]);
            if (i + 1 < ranges.size()) { // a figure exactly halfway takes the lower value
                // The values are all multiples of ten, so the sum is even and the division exact:
                // 750 and 820 meet at 785.
                EXPECT_EQ(ranges[i].upper, (parse_int(values[i]) + parse_int(values[i + 1])) / 2) << values[i];
            }
        }
    }
}

// The tables give the resistor-code core's own series values: a value no one
// makes (such as 720 in E24) would be caught here.
TEST(SeriesRanges, HoldTheCoresSeriesValues)
{
    using code::ESeries;
    for (const auto& [series, core] : {std::pair{Series::E12, ESeries::E12}, std::pair{Series::E24, ESeries::E24}}) {
        std::vector<std::int32_t> standard;
        for (const SeriesRange& range : series_ranges(series))
            standard.push_back(parse_int(range.standard));
        const auto values = code::series_values(core);
        std::vector<std::int32_t> expected(values.begin(), values.end());
        // The core's series stops before the next decade, while the ranges carry 1000 as a closing
        // entry, so it is added before comparing.
        expected.push_back(1000);
        EXPECT_EQ(standard, expected) << code::series_name(core);
    }
}

// Every range's last figure and the first of the next, typed as three digits.
TEST(SeriesRanges, EveryBoundaryFallsOnTheRightSide)
{
    for (Series series : {Series::E12, Series::E24}) {
        const auto ranges = series_ranges(series);
        // The lowest and the highest figure have no boundary beyond them, so they must land in the
        // first and last range.
        EXPECT_EQ(nearest_value("000", series), ranges.front().standard);
        EXPECT_EQ(nearest_value("999", series), ranges.back().standard);
        for (std::size_t i = 0; i + 1 < ranges.size(); ++i) {
            // The upper bound belongs to its own range: in E12 110 still gives 100, and 111 gives
            // 120. Every bound has three digits, so the result comes back without scaling.
            const std::string last = int_to_text(ranges[i].upper);
            const std::string next = int_to_text(ranges[i].upper + 1);
            EXPECT_EQ(nearest_value(last, series), ranges[i].standard) << last;
            EXPECT_EQ(nearest_value(next, series), ranges[i + 1].standard) << next;
        }
    }
}

// Where 680, 750 and 820 meet: halfway between each two, the lower on the halfway figure.
TEST(NearestValue, E24RoundsToSixEightySevenFiftyAndEightTwenty)
{
    // The boundaries are 715, between 680 and 750, and 785, between 750 and 820. "72" is filled up
    // to 720, takes 750 and is scaled back to 75.
    const struct {
        const char* text;
        const char* result;
    } cases[] = {
        {"700", "680"}, {"701", "680"}, {"715", "680"}, {"716", "750"}, {"740", "750"},
        {"770", "750"}, {"785", "750"}, {"786", "820"}, {"7400", "7500"}, {"72", "75"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(nearest_value(c.text, Series::E24), c.result) << c.text;
}

TEST(NearestValue, AFigureThatIsNoIntegerIsAConversionError)
{
    // The message quotes the figure after filling or cutting, not the typed text: "a" appears as
    // 'a00' and "12x45" as '12x'. A space inside the figure is refused, although a leading one is
    // accepted.
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"4a5", "'4a5' is not a valid integer value"},
        {"a", "'a00' is not a valid integer value"},
        {"4 ", "'4 0' is not a valid integer value"},
        {"12x45", "'12x' is not a valid integer value"},
    };
    for (const auto& c : cases)
        EXPECT_THAT([&] { nearest_value(c.text, Series::E12); }, ::testing::ThrowsMessage<EConvertError>(c.message))
            << c.text;
    // Characters past the third are never read.
    EXPECT_EQ(nearest_value("450abc", Series::E12), "470000");
}

} // namespace
} // namespace vellisk
