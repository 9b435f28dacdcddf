// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <limits>

#include "answers/json.h"
#include "answers/number_text.h"

namespace vellisk::answers {
namespace {

TEST(Json, ObjectsAndArraysKeepTheirOrderAndNest)
{
    const std::string inner = json::Array().add(json::integer(1)).add(json::string("two")).add(json::null()).text();
    EXPECT_EQ(json::Object()
                  .add("z", json::boolean(true))
                  .add("a", inner)
                  .add("empty", json::Array().text())
                  .add("object", json::Object().add("k", json::boolean(false)).text())
                  .text(),
              R"({"z": true, "a": [1, "two", null], "empty": [], "object": {"k": false}})");
    EXPECT_EQ(json::Object().text(), "{}");
}

TEST(Json, ExactValuesKeepEveryDigitAndFiguresNoFloatNoise)
{
    EXPECT_EQ(json::exact({47, -28}), "0.0000000000000000000000000047");
    EXPECT_EQ(json::exact({99, 9}), "99000000000");
    // At most 15 significant digits, written as exact() writes, never with an exponent.
    const std::pair<double, const char*> figures[] = {
        {3300 * 1.1, "3630"},                      // 3630.0000000000005 in double arithmetic
        {5 * 0.66, "3.3"},                         // 3.3000000000000003
        {1e7, "10000000"},                         // 1e+07 as the shortest form
        {4.444444444444445, "4.44444444444444"},
        {0.1, "0.1"},
        {-0.08783487044356454, "-0.0878348704435645"},
        {3.6231884057971015e-4, "0.00036231884057971"},
        {1e-7, "0.0000001"},
        {123456789012345678.0, "123456789012346000"},
        {-0.0, "0"},
    };
    for (const auto& [figure, text] : figures)
        EXPECT_EQ(json::number(figure), text) << figure;
    // Not a JSON number: null, as for a figure that is not known.
    EXPECT_EQ(json::number(std::numeric_limits<double>::infinity()), "null");
    EXPECT_EQ(json::number(std::numeric_limits<double>::quiet_NaN()), "null");
    EXPECT_EQ(json::number(std::optional<double>()), "null");
    EXPECT_EQ(json::number(std::optional<double>(2.5)), "2.5");
    // The largest double, every digit written out.
    const std::string largest = json::number(std::numeric_limits<double>::max());
    EXPECT_EQ(largest.size(), 309u);
    EXPECT_TRUE(largest.starts_with("179769313486232000")) << largest;
}

TEST(NumberText, PercentsKeepTheirSignAndSmallOnesDoNotReadAsZero)
{
    const std::pair<double, const char*> percents[] = {
        {4.444, "+4.44"}, {-0.08, "-0.08"}, {0, "+0.00"},       {0.00012, "+0.00012"},
        {-0.0004, "-0.00040"}, {0.0099, "+0.0099"}, {-99.999, "-100.00"},
        // Tiny ones with an exponent once the decimals would run long.
        {1.2e-6, "+0.0000012"}, {1.234e-9, "+1.2e-9"}, {-3e-12, "-3.0e-12"},
        // Past ±1000 % the figure tells no more than the words.
        {1000, "+1000.00"}, {1000.01, "far off"}, {-2500, "far off"}, {1e30, "far off"},
        {std::numeric_limits<double>::infinity(), "far off"}, {std::numeric_limits<double>::quiet_NaN(), "far off"},
    };
    for (const auto& [percent, text] : percents)
        EXPECT_EQ(percent_text(percent), text) << percent;
    // At a fixed two decimals, what rounds to zero is +0.00, never -0.00.
    EXPECT_EQ(signed_percent(-0.004, 2), "+0.00");
    EXPECT_EQ(signed_percent(-0.006, 2), "-0.01");
    EXPECT_EQ(signed_percent(1e30, 2), "far off");
    EXPECT_EQ(error_text(4.444), "+4.44 %");
    EXPECT_EQ(error_text(1e30), "far off");

    EXPECT_EQ(six_digits(0.3197278911), "0.319728");
    EXPECT_EQ(six_digits(1234567), "1234567");
    EXPECT_EQ(six_digits(1e300).size(), 301u); // every digit, never an empty or cut figure
    // The smallest ratio two parts in range make, 1e-59, keeps its six digits.
    EXPECT_EQ(six_digits(1.23456e-59), "0." + std::string(58, '0') + "123456");
    EXPECT_EQ(si_text(0.000340136, "A"), "340.136 µA");
    EXPECT_EQ(si_text(1.59864, "V"), "1.59864 V");
    EXPECT_EQ(parts_text(1), "1 part");
    EXPECT_EQ(parts_text(3), "3 parts");
}

} // namespace
} // namespace vellisk::answers
