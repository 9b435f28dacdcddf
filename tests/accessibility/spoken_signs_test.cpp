// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "accessibility/spoken_signs.h"

namespace vellisk {
namespace {

// Checks that signs such as "+/-" and "%" become words for speech while the rest of the text
// passes through unchanged.
TEST(SpokenSigns, SpellsOutWhatASynthesiserMisreads)
{
    // "+/- 5%" and "+/-10%" both end up with single spaces around the number. Dashed arrows are
    // left alone, and empty text stays empty.
    const std::pair<const char*, const char*> cases[] = {
        {"Resistors with no tolerance band, have a default tolerance of +/- 20 %.",
         "Resistors with no tolerance band, have a default tolerance of plus or minus 20 percent."},
        {"+/- 5%", "plus or minus 5 percent"},
        {"+/-10%", "plus or minus 10 percent"},
        {"20%", "20 percent"},
        {"Tolerance %", "Tolerance percent"},
        {"Tolerance:", "Tolerance:"},
        {"4.7 Kilo Ohms", "4.7 Kilo Ohms"},
        {"----> Load Value to Colour Converter <----", "----> Load Value to Colour Converter <----"},
        {"", ""},
    };
    for (const auto& [shown, spoken] : cases)
        EXPECT_EQ(spoken_signs(shown), spoken) << shown;
}

} // namespace
} // namespace vellisk
