// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "cli/output.h"

namespace vellisk::cli {
namespace {

TEST(Output, AsciiSpellsOutTheSignsAndMarksAnythingElse)
{
    const std::pair<std::string, std::string> cases[] = {
        {"4.7 kΩ ±5 % (4.465 kΩ … 4.935 kΩ)", "4.7 kohm +/-5 % (4.465 kohm ... 4.935 kohm)"},
        {"10 \u2126", "10 ohm"},
        // A stray byte of another character set is one mark: the ASCII after it stays.
        {"caf\xE9 ok", "caf? ok"},
        {"\xE2\x82", "?"},
        {"\xF0\x9F\x98\x80!", "?!"},
        {"plain", "plain"},
    };
    for (const auto& [utf8, ascii] : cases) {
        EXPECT_EQ(in_charset(utf8, Charset::ascii), ascii);
        EXPECT_EQ(in_charset(utf8, Charset::utf8), utf8);
    }
}

} // namespace
} // namespace vellisk::cli
