// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "accessibility/contrast.h"
#include "model/window_look.h"

namespace vellisk {
namespace {

// Checks the contrast ratio against known WCAG values, then the two functions that pick a legible
// text colour for a background. One shifts a colour until it reads, the other falls back to black
// or white; both must leave a colour alone that already reads well enough.
TEST(Contrast, MatchesTheWcagFigures)
{
    // Black has luminance 0 and white 1, and WCAG adds 0.05 to each: 1.05 / 0.05 = 21. The order
    // of the two colours does not matter.
    EXPECT_NEAR(contrast_ratio(clBlack, clWhite), 21.0, 1e-9);
    EXPECT_NEAR(contrast_ratio(clWhite, clBlack), 21.0, 1e-9);
    EXPECT_NEAR(contrast_ratio(clRed, clRed), 1.0, 1e-9);
    EXPECT_NEAR(contrast_ratio(clBlue, clWhite), 8.59, 0.01);
    EXPECT_NEAR(contrast_ratio(clGray, clWhite), 3.95, 0.01);
}

struct ReadableCase {
    const char* what;
    TColor text;
    TColor background;
};

class ReadableOnTest : public ::testing::TestWithParam<ReadableCase> {};

TEST_P(ReadableOnTest, ReachesTheRatioAndKeepsAColourThatAlreadyReads)
{
    const ReadableCase& c = GetParam();
    const TColor result = readable_on(c.text, c.background);
    EXPECT_GE(contrast_ratio(result, c.background), readable_contrast) << c.what;
    // Decides from the input which result is right: a colour that already reaches the ratio must
    // come back unchanged, any other must not.
    if (contrast_ratio(c.text, c.background) >= readable_contrast)
        EXPECT_EQ(result, c.text) << c.what;
    else
        EXPECT_NE(result, c.text) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, ReadableOnTest,
    ::testing::Values(ReadableCase{"black on the panels", clBlack, panel_background},
                      ReadableCase{"light text on the panels", rgb(252, 252, 252), panel_background},
                      ReadableCase{"maroon on a light face", clMaroon, rgb(239, 239, 239)},
                      ReadableCase{"maroon on a dark face", clMaroon, rgb(49, 54, 59)},
                      ReadableCase{"blue on a dark face", clBlue, rgb(49, 54, 59)},
                      ReadableCase{"grey on the hardest grey", clGray, rgb(118, 118, 118)}));

TEST(ReadableTextOn, KeepsTheDesktopsTextOrFallsBackToPlainBlackOrWhite)
{
    EXPECT_EQ(readable_text_on(clBlack, panel_background), clBlack);
    EXPECT_EQ(readable_text_on(rgb(252, 252, 252), panel_background), clBlack); // a dark scheme's text
    // Dark text on a dark face goes to white, while the light text in the next line reads well and
    // is kept.
    EXPECT_EQ(readable_text_on(rgb(20, 20, 20), rgb(49, 54, 59)), clWhite);
    EXPECT_EQ(readable_text_on(rgb(230, 230, 230), rgb(49, 54, 59)), rgb(230, 230, 230));
}

TEST(ReadableOn, MovesAwayFromADarkFaceKeepingTheHue)
{
    // Maroon on a dark face turns light, and stays red rather than grey.
    const TColor lifted = readable_on(clMaroon, rgb(49, 54, 59));
    EXPECT_GT(red_of(lifted), green_of(lifted));
    // Maroon has no green or blue; raising both by the same amount lightens it without shifting
    // the hue.
    EXPECT_EQ(green_of(lifted), blue_of(lifted));
    EXPECT_GT(relative_luminance(lifted), relative_luminance(clMaroon));
}

} // namespace
} // namespace vellisk
