// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "resistor_code/numbers/outcome.h"

namespace vellisk::code {
namespace {

TEST(Quoted, ShowsWhatWouldNotShowEscapedAndStaysShort)
{
    const std::pair<std::string, std::string> cases[] = {
        {"4.7 kΩ", "'4.7 kΩ'"},
        {"a\x1b[31mb\n", "'a\\x1B[31mb\\n'"},                   // C0: escape sequences and line ends
        {"10k\tx2\r", "'10k\\tx2\\r'"},
        {"a\x7f" "b", "'a\\x7Fb'"},                            // DEL
        {"a\xc2\x9b" "2J", "'a\\u009B2J'"},                     // C1: CSI as UTF-8
        {"a\x9b" "2J\xff", "'a\\x9B2J\\xFF'"},                  // and as a bare byte, which is not UTF-8
        {"10k\xc2\xa0x2", "'10k\\u00A0x2'"},                    // a no-break space from a spreadsheet
        {"\xef\xbb\xbf" "4k7", "'\\uFEFF4k7'"},                  // a byte-order mark
        {"4\xe2\x80\x8b" "k7", "'4\\u200Bk7'"},                  // a zero-width space
        {"\xe2\x80\xae" "7k4", "'\\u202E7k4'"},                  // a right-to-left override
        {"a\xf3\xa0\x80\x81", "'a\\U000E0001'"},                  // a tag
        {"µ×±…", "'µ×±…'"},                                    // visible signs stay as they are
        {std::string(64, 'x'), "'" + std::string(64, 'x') + "'"},
        {std::string(65, 'x'), "'" + std::string(64, 'x') + "'..."},
        {std::string(63, 'x') + "ΩΩ", "'" + std::string(63, 'x') + "Ω'..."}, // never half a character
        {std::string(63, 'x') + "\t\t", "'" + std::string(63, 'x') + "\\t'..."}, // nor half an escape
    };
    for (const auto& [word, expected] : cases)
        EXPECT_EQ(code::quoted(word), expected) << word;
    // However many escapes a word needs, the message stays short.
    EXPECT_LE(code::quoted(std::string(200, '\x01')).size(), 64u + 8u);
    EXPECT_EQ(code::printable("a\x1b" "b\xff"), "a\\x1Bb\\xFF");
}

} // namespace
} // namespace vellisk::code
