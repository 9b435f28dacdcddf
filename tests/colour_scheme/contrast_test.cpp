// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "colour_scheme/contrast.h"
#include "model/window_look.h"

namespace vellisk {
namespace {

TEST(Contrast, MatchesTheWcagFigures)
{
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
    EXPECT_EQ(readable_text_on(rgb(20, 20, 20), rgb(49, 54, 59)), clWhite);
    EXPECT_EQ(readable_text_on(rgb(230, 230, 230), rgb(49, 54, 59)), rgb(230, 230, 230));
}

TEST(ReadableOn, MovesAwayFromADarkFaceKeepingTheHue)
{
    // Maroon on a dark face turns light, and stays red rather than grey.
    const TColor lifted = readable_on(clMaroon, rgb(49, 54, 59));
    EXPECT_GT(red_of(lifted), green_of(lifted));
    EXPECT_EQ(green_of(lifted), blue_of(lifted));
    EXPECT_GT(relative_luminance(lifted), relative_luminance(clMaroon));
}

struct SchemeCase {
    const char* what;
    TColor window;
    TColor text;
    bool dark;
};

class SchemeTest : public ::testing::TestWithParam<SchemeCase> {};

TEST_P(SchemeTest, IsDarkWhenTheFaceIsDarkerThanItsText)
{
    const SchemeCase& c = GetParam();
    EXPECT_EQ(is_dark_scheme(c.window, c.text), c.dark) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, SchemeTest,
    ::testing::Values(SchemeCase{"a light face with black text", rgb(239, 239, 239), clBlack, false},
                      SchemeCase{"a light face with dark grey text", rgb(239, 240, 241), rgb(35, 38, 41), false},
                      SchemeCase{"a dark face with light text", rgb(49, 54, 59), rgb(252, 252, 252), true},
                      SchemeCase{"a dark grey face with white text", rgb(53, 53, 53), clWhite, true},
                      SchemeCase{"high contrast, white on black", clBlack, clWhite, true},
                      SchemeCase{"high contrast, black on white", clWhite, clBlack, false},
                      SchemeCase{"a mid grey face with white text", clGray, clWhite, true}));

struct DarkDesktop {
    const char* what;
    TColor face;
    TColor text;
};

class DarkToneTest : public ::testing::TestWithParam<DarkDesktop> {};

TEST_P(DarkToneTest, ThePanelBlueKeepsItsHueAndSitsAmongTheDesktopsDarkControls)
{
    const DarkDesktop& d = GetParam();
    const TColor tone = dark_tone_of(panel_background, d.face, d.text);
    // The same amount off every channel: hue and colourfulness stay.
    const int step = red_of(panel_background) - red_of(tone);
    EXPECT_GT(step, 0) << d.what;
    EXPECT_EQ(green_of(panel_background) - green_of(tone), step) << d.what;
    EXPECT_EQ(blue_of(panel_background) - blue_of(tone), step) << d.what;
    // No lighter than the face, the desktop's text reads at AAA, and one
    // level lighter would break one of the two.
    EXPECT_LE(relative_luminance(tone), relative_luminance(d.face)) << d.what;
    EXPECT_GE(contrast_ratio(tone, d.text), enhanced_contrast) << d.what;
    const TColor lighter = rgb(red_of(tone) + 1, green_of(tone) + 1, blue_of(tone) + 1);
    EXPECT_TRUE(relative_luminance(lighter) > relative_luminance(d.face)
                || contrast_ratio(lighter, d.text) < enhanced_contrast)
        << d.what;
    // Still a dark face for the text drawn on it.
    EXPECT_TRUE(is_dark_scheme(tone, d.text)) << d.what;
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, DarkToneTest,
    ::testing::Values(DarkDesktop{"GTK's Adwaita dark", rgb(50, 50, 50), rgb(240, 240, 240)},
                      DarkDesktop{"a slate dark face", rgb(49, 54, 59), rgb(252, 252, 252)},
                      DarkDesktop{"a near-black face", rgb(24, 24, 24), clWhite},
                      // Here white reads on the face at under 4:1: the tone goes darker than it.
                      DarkDesktop{"a mid grey face with white text", clGray, clWhite},
                      DarkDesktop{"a dark face with dim text", rgb(30, 30, 30), rgb(160, 160, 160)}));

TEST(DarkToneOf, GoesBlackWhenNothingLighterServesAndStopsEachChannelAtZero)
{
    EXPECT_EQ(dark_tone_of(panel_background, clBlack, clWhite), clBlack); // a black desktop
    // Grey text that reads on nothing but black at 7:1.
    EXPECT_EQ(dark_tone_of(panel_background, rgb(60, 60, 60), rgb(130, 130, 130)), clBlack);
    // A channel that reaches zero stays there while the others go on down.
    const TColor yellow = dark_tone_of(clYellow, rgb(50, 50, 50), rgb(240, 240, 240));
    EXPECT_EQ(blue_of(yellow), 0);
    EXPECT_EQ(red_of(yellow), green_of(yellow));
    EXPECT_GT(red_of(yellow), 0);
    // A designed colour that already fits stays as it is.
    EXPECT_EQ(dark_tone_of(rgb(22, 38, 64), rgb(50, 50, 50), clWhite), rgb(22, 38, 64));
}

TEST(OutlineOn, BlackAsDesignedWhereItShowsThePaleBlueOnADarkFace)
{
    EXPECT_EQ(outline_on(panel_background), clBlack);
    EXPECT_EQ(outline_on(rgb(239, 239, 239)), clBlack); // a light desktop's face
    EXPECT_EQ(outline_on(dark_tone_of(panel_background, rgb(50, 50, 50), rgb(240, 240, 240))), panel_background);
    EXPECT_EQ(outline_on(rgb(53, 53, 53)), panel_background); // a dark desktop's face
    // Every background gets an outline that shows, black or not.
    for (int level = 0; level < 256; level += 5)
        for (TColor background : {rgb(level, level, level), rgb(0, 0, level), rgb(level, 0, 0), rgb(0, level, 0)})
            EXPECT_GE(contrast_ratio(outline_on(background), background), visible_contrast) << background;
}

} // namespace
} // namespace vellisk
