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

TEST(Json, ExactValuesKeepEveryDigitAndDoublesReadBack)
{
    EXPECT_EQ(json::exact({47, -28}), "0.0000000000000000000000000047");
    EXPECT_EQ(json::exact({99, 9}), "99000000000");
    EXPECT_EQ(json::number(4.444444444444445), "4.444444444444445");
    EXPECT_EQ(json::number(0.1), "0.1");
    // Not a JSON number: null, as for a figure that is not known.
    EXPECT_EQ(json::number(std::numeric_limits<double>::infinity()), "null");
    EXPECT_EQ(json::number(std::numeric_limits<double>::quiet_NaN()), "null");
    EXPECT_EQ(json::number(std::optional<double>()), "null");
    EXPECT_EQ(json::number(std::optional<double>(2.5)), "2.5");
}

TEST(NumberText, PercentsKeepTheirSignAndSmallOnesDoNotReadAsZero)
{
    const std::pair<double, const char*> percents[] = {
        {4.444, "+4.44"}, {-0.08, "-0.08"}, {0, "+0.00"},       {0.00012, "+0.00012"},
        {-0.0004, "-0.00040"}, {0.0099, "+0.0099"}, {-99.999, "-100.00"},
    };
    for (const auto& [percent, text] : percents)
        EXPECT_EQ(percent_text(percent), text) << percent;
    // At a fixed two decimals, what rounds to zero is +0.00, never -0.00.
    EXPECT_EQ(signed_percent(-0.004, 2), "+0.00");
    EXPECT_EQ(signed_percent(-0.006, 2), "-0.01");

    EXPECT_EQ(six_digits(0.3197278911), "0.319728");
    EXPECT_EQ(six_digits(1234567), "1234567");
    EXPECT_EQ(si_text(0.000340136, "A"), "340.136 µA");
    EXPECT_EQ(si_text(1.59864, "V"), "1.59864 V");
    EXPECT_EQ(parts_text(1), "1 part");
    EXPECT_EQ(parts_text(3), "3 parts");
}

} // namespace
} // namespace vellisk::answers
