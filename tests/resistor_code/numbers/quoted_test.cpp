// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "resistor_code/numbers/outcome.h"

namespace vellisk::code {
namespace {

TEST(Quoted, ShowsNoControlCharacterAndStaysShort)
{
    const std::pair<std::string, std::string> cases[] = {
        {"4.7 kΩ", "'4.7 kΩ'"},
        {"a\x1b[31mb\n", "'a?[31mb?'"},                // C0: escape sequences and line ends
        {"a\x7f" "b", "'a?b'"},                        // DEL
        {"a\xc2\x9b" "2J", "'a?2J'"},                  // C1: CSI as UTF-8
        {"a\x9b" "2J\xff", "'a?2J?'"},                 // and as a bare byte, which is not UTF-8
        {"\xc2\xa0", "'\xc2\xa0'"},                    // no-break space is printable
        {std::string(64, 'x'), "'" + std::string(64, 'x') + "'"},
        {std::string(65, 'x'), "'" + std::string(64, 'x') + "'..."},
        {std::string(63, 'x') + "ΩΩ", "'" + std::string(63, 'x') + "Ω'..."}, // never half a character
    };
    for (const auto& [word, expected] : cases)
        EXPECT_EQ(code::quoted(word), expected) << word;
}

} // namespace
} // namespace vellisk::code
