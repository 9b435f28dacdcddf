// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/separators.h"

#include "model/number_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace vellisk {
namespace {

// Checks how the two optional settings strings become a Separators pair, and that number
// formatting and parsing follow the shared current pair. The first test is a pure table. The
// others go through a fixture that puts the current pair back after each test, because a changed
// pair would otherwise carry over into whatever runs next.
TEST(SeparatorsFromSettings, FirstCharacterOrFallback)
{
    using Setting = std::optional<std::string>;
    const struct {
        Setting decimal;
        Setting thousands;
        Separators result;
    } cases[] = {
        {".", ",", {'.', ','}},
        {",", ".", {',', '.'}},
        {",", "\xA0", {',', '\xA0'}}, // Latin-1 no-break space, as French uses
        {",", " ", {',', ' '}},
        {std::nullopt, std::nullopt, {'.', ','}},
        {"", ".", {'.', '.'}},        // an empty decimal setting is unusable
        {",", "", {',', '\0'}},       // an empty thousands setting means no grouping
        {",,", "..", {'.', ','}},     // longer than one character
        {"\xC2\xB7", "'", {'.', '\''}},
    };
    for (const auto& c : cases) {
        const Separators s = separators_from_settings(c.decimal, c.thousands);
        EXPECT_EQ(s, c.result) << "decimal '" << c.decimal.value_or("<none>") << "', thousands '"
                               << c.thousands.value_or("<none>") << "'";
    }
}

class CurrentSeparators : public ::testing::Test {
protected:
    void TearDown() override { set_current_separators(saved_); }

private:
    // Read while the fixture is constructed, before the test body can change the pair, so TearDown
    // restores what was in force beforehand.
    Separators saved_ = current_separators();
};

TEST_F(CurrentSeparators, DefaultIsDotAndComma)
{
    EXPECT_EQ(current_separators(), (Separators{'.', ','}));
}

TEST_F(CurrentSeparators, NumberTextFollowsTheCurrentSetting)
{
    set_current_separators({',', '.'});
    EXPECT_EQ(current_separators(), (Separators{',', '.'}));
    EXPECT_EQ(decimal_to_text(4.7L), "4,7");
    EXPECT_EQ(parse_decimal("4,7"), 4.7L);
    EXPECT_THROW(parse_decimal("4.7"), EConvertError);
    EXPECT_EQ(format_text("%1n", {1234.5L}), "1.234,50");

    // With '\0' for thousands the integer digits run together: 1234.5 gives 1234.50, not 1,234.50.
    set_current_separators({'.', '\0'});
    EXPECT_EQ(format_text("%1n", {1234.5L}), "1234.50");
}

} // namespace
} // namespace vellisk
