// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTest>
#include <gtest/gtest.h>
#include <map>

#include "about/about_window.h"
#include "app/main_form.h"
#include "app/windows.h"
#include "colour_scheme/contrast.h"
#include "decoder/ctov_panel.h"
#include "encoder/vtoc_panel.h"
#include "form_base/shape.h"
#include "model/colour_table.h"
#include "model/window_look.h"
#include "support/gui_support.h"
#include "support/schemes.h"

// Every label and check-box text, as drawn, against what lies behind it, under
// a light and a dark desktop scheme put in place before the windows are built;
// the dark variant's colours, and the light look coming back unchanged.
namespace vellisk {
namespace {

// Judges colours from rendered pixels instead of from the settings that should produce them.
// Widgets are grabbed as images, measure() reduces each image to a background and an ink, and the
// tests compare those with contrast limits or designed colours. The parameterised test builds its
// own windows and switches scheme once; the later tests share BothWindows, which also fills in
// bands and a value. In each test the scheme object comes before the windows, so it takes effect
// first and outlives them.
struct DrawnText {
    TColor background; // the commonest colour of the text's area
    TColor ink;        // the pixel that stands out most from it
    double ratio() const { return contrast_ratio(background, ink); }
};

// Makes two passes: one counts the colours, the other looks for the colour with the highest
// contrast to the commonest. On a tie the lower pixel value wins, because the map is sorted and
// the comparison is strict. An image of a single colour gives the same background and ink.
DrawnText measure(const QImage& image)
{
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb common = 0;
    int most = -1;
    for (const auto& [colour, count] : counts)
        if (count > most) {
            most = count;
            common = colour;
        }
    const TColor background = to_tcolor(QColor(common));
    TColor ink = background;
    // Taking the extreme and not the second commonest colour skips the blended pixels at the edges
    // of smoothed letters, so the ink is the colour of a fully covered stroke.
    for (const auto& [colour, count] : counts) {
        const TColor candidate = to_tcolor(QColor(colour));
        if (contrast_ratio(candidate, background) > contrast_ratio(ink, background))
            ink = candidate;
    }
    return {background, ink};
}

// The text's own area, as it is drawn on screen: a check box without its box.
QImage text_image(QWidget* widget)
{
    const QImage whole = widget->grab().toImage();
    if (auto* box = qobject_cast<QCheckBox*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(box);
        // The text is set by hand because initFrom copies just the general widget state, and the
        // style needs the text to lay out the contents.
        option.text = box->text();
        const QRect text = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
        // Without this cut the frame or tick of the box could stand out more than the letters and
        // be taken for the ink.
        return whole.copy(text);
    }
    return whole;
}

// Labels without text are left out: with no ink to find, they would fail the contrast check. The
// search covers hidden widgets and nested ones too.
QList<QWidget*> drawn_texts(QWidget* root)
{
    QList<QWidget*> found;
    for (QLabel* label : root->findChildren<QLabel*>())
        if (!label->text().isEmpty())
            found.push_back(label);
    for (QCheckBox* box : root->findChildren<QCheckBox*>())
        found.push_back(box);
    return found;
}

// The panels' colour under the dark scheme the tests use.
TColor dark_panels()
{
    // Works from the dark palette itself, not the current one, so the answer is the same whichever
    // scheme is in force.
    const QPalette dark = testing::dark_scheme();
    return dark_tone_of(panel_background, to_tcolor(dark.color(QPalette::Window)),
                        to_tcolor(dark.color(QPalette::WindowText)));
}

// The parameter is true for the dark scheme and false for the light one.
class Readability : public ::testing::TestWithParam<bool> {
protected:
    bool dark() const { return GetParam(); }
};

TEST_P(Readability, EveryTextReadsAtWcagAaOnWhatLiesBehindIt)
{
    testing::ScopedScheme scheme(dark() ? testing::dark_scheme() : testing::light_scheme());
    TMainForm form;
    TfrmAbout about;
    MainForm = &form;
    frmAbout = &about;
    form.show();
    about.show();
    // Builds the encoder now, since it otherwise waits for the event loop. It stays hidden behind
    // the decoder, which does not matter because grab() draws hidden widgets too.
    form.encoder();

    const std::vector<std::pair<std::string, QWidget*>> windows{
        {"decoder", control<QWidget>(&form, "CtoV")},
        {"encoder", static_cast<QWidget*>(form.encoder())},
        {"About", static_cast<QWidget*>(&about)},
    };
    for (const auto& [window, root] : windows) {
        // 21 is the highest contrast there can be, black on white: (1 + 0.05) / (0 + 0.05). Any
        // lower ratio therefore replaces it.
        double lowest = 21;
        std::string lowest_name;
        for (QWidget* widget : drawn_texts(root)) {
            const DrawnText drawn = measure(text_image(widget));
            const std::string name = widget->objectName().toStdString();
            EXPECT_GE(drawn.ratio(), readable_contrast) << window << " " << name;
            if (drawn.ratio() < lowest) {
                lowest = drawn.ratio();
                lowest_name = name;
            }
        }
        std::printf("%s, %s scheme: lowest %.2f:1 (%s)\n", window.c_str(), dark() ? "dark" : "light", lowest,
                    lowest_name.c_str());
    }

    // Under the light scheme the designed colours are drawn unchanged.
    if (!dark()) {
        EXPECT_EQ(measure(text_image(control<QLabel>(&about, "lblVers"))).ink, clMaroon);
        EXPECT_EQ(measure(text_image(control<QLabel>(&about, "Label5"))).ink, clBlue);
        EXPECT_EQ(measure(text_image(control<QLabel>(form.encoder(), "Label2"))).ink, clBlack);
    }

    // A desktop that changes its scheme while the program runs gets the same:
    // the designed colours come back under light, and move under dark.
    {
        testing::ScopedScheme other(dark() ? testing::light_scheme() : testing::dark_scheme());
        QApplication::processEvents(); // Qt passes a new scheme on through posted events
        for (QWidget* root : {static_cast<QWidget*>(&about), static_cast<QWidget*>(form.encoder())})
            for (QWidget* widget : drawn_texts(root))
                EXPECT_GE(measure(text_image(widget)).ratio(), readable_contrast)
                    << "after the switch: " << widget->objectName().toStdString();
        const TColor version_ink = measure(text_image(control<QLabel>(&about, "lblVers"))).ink;
        const TColor panel = measure(form.encoder()->grab().toImage()).background;
        // dark() tells how the test began, so the scheme now in force is the opposite: a run that
        // began dark must show the designed maroon here.
        if (dark()) {
            EXPECT_EQ(version_ink, clMaroon);
            EXPECT_EQ(panel, panel_background);
        } else {
            EXPECT_NE(version_ink, clMaroon);
            EXPECT_EQ(panel, dark_panels());
        }
    }
    // The first scheme is back once the block ends; this passes the change on while both windows
    // still exist.
    QApplication::processEvents();

    MainForm = nullptr;
    frmAbout = nullptr;
}

// The suffixes make the runs show up as Light for false and Dark for true.
INSTANTIATE_TEST_SUITE_P(Schemes, Readability, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Dark" : "Light"; });

// Both windows, shown, with bands and a value chosen so that every kind of
// piece is drawn.
class BothWindows {
public:
    BothWindows()
    {
        MainForm = &form;
        frmAbout = &about;
        form.show();
        about.show();
        auto* decoder = control<TCtoV>(&form, "CtoV");
        testing::pick(control<QComboBox>(decoder, "cbox_bnd1"), QStringLiteral("4 - Yellow"));
        testing::pick(control<QComboBox>(decoder, "cbox_bnd2"), QStringLiteral("7 - Violet"));
        testing::pick(control<QComboBox>(decoder, "cbox_multi"), QStringLiteral("2 - Red"));
        testing::pick(control<QComboBox>(decoder, "cbox_tol"), QStringLiteral("20% - No Band"));
        // Runs the handler directly, so the bands are painted from the picks above without waiting
        // for a timer. The picks must come first, as must the encoder's value below.
        decoder->tmr_c2v_calcTimer();
        control<QLineEdit>(form.encoder(), "VtoC_txt")->setText(QStringLiteral("4700"));
        form.encoder()->VtoC_tmrTimer();
    }
    ~BothWindows()
    {
        MainForm = nullptr;
        frmAbout = nullptr;
    }
    // The globals hold the addresses of this object's members, and a copy's destructor would clear
    // them while the first object was still in use.
    BothWindows(const BothWindows&) = delete;
    BothWindows& operator=(const BothWindows&) = delete;

    QWidget* decoder() { return control<QWidget>(&form, "CtoV"); }
    QWidget* encoder() { return form.encoder(); }
    // These surfaces share the panel colour. About is missing because it keeps the desktop's own
    // face; roots() includes it for the checks that go through child controls.
    std::vector<QWidget*> panels() { return {control<QWidget>(&form, "client"), decoder(), encoder()}; }
    std::vector<QWidget*> roots() { return {decoder(), encoder(), &about}; }

    // Expects the decoder to be showing, and leaves it showing after two switches. The result is
    // always in the order decoder, encoder, About, so two sets can be compared index by index.
    std::vector<QImage> pictures()
    {
        form.mnuToggleClick();
        const QImage encoder_shown = form.grab().toImage();
        form.mnuToggleClick();
        return {form.grab().toImage(), encoder_shown, about.grab().toImage()};
    }

    TMainForm form;
    TfrmAbout about;
};

// The outline as drawn: a shape's corner is always outline.
TColor outline_of(Shape* shape) { return to_tcolor(shape->grab().toImage().pixelColor(0, 0)); }

TEST(DarkScheme, PanelsTakeTheDarkToneControlsTheDesktopsStyleAndDrawingsTheirTrueColours)
{
    testing::ScopedScheme scheme(testing::dark_scheme());
    BothWindows windows;
    const QPalette desktop = testing::dark_scheme();
    const TColor tone = dark_panels();
    // Guards the expected tone itself: if it were not clearly darker than the light panel colour,
    // the checks below would prove little.
    EXPECT_LT(relative_luminance(tone), relative_luminance(panel_background) / 10);

    for (QWidget* panel : windows.panels()) {
        const std::string name = panel->objectName().toStdString();
        // Checks the palette and then the pixels, since a correct palette does not show that the
        // panel is painted with it.
        EXPECT_EQ(to_tcolor(panel->palette().color(QPalette::Window)), tone) << name;
        EXPECT_EQ(measure(panel->grab().toImage()).background, tone) << name << ", as drawn";
    }
    // The About window keeps the desktop's own face, as it does under a light scheme.
    EXPECT_EQ(measure(windows.about.grab().toImage()).background, to_tcolor(desktop.color(QPalette::Window)));

    for (QWidget* root : windows.roots()) {
        // Lists, boxes, buttons and check boxes in the desktop's colours.
        QList<QWidget*> controls;
        for (auto* w : root->findChildren<QComboBox*>()) controls.push_back(w);
        // The search goes down through all levels, so the edit fields inside editable lists are
        // checked as well.
        for (auto* w : root->findChildren<QLineEdit*>()) controls.push_back(w);
        for (auto* w : root->findChildren<QPushButton*>()) controls.push_back(w);
        for (auto* w : root->findChildren<QCheckBox*>()) controls.push_back(w);
        for (QWidget* w : controls)
            for (QPalette::ColorRole role : {QPalette::Base, QPalette::Text, QPalette::Button, QPalette::ButtonText,
                                             QPalette::Highlight})
                EXPECT_EQ(w->palette().color(role), desktop.color(role))
                    << w->objectName().toStdString() << " role " << role;

        // Every outline and line shows on what lies behind it.
        const TColor behind = measure(root->grab().toImage()).background;
        // The commonest colour of the whole root stands for what lies behind each shape, and the
        // shape's corner pixel for its outline.
        for (Shape* shape : root->findChildren<Shape*>())
            EXPECT_GE(contrast_ratio(outline_of(shape), behind), visible_contrast)
                << shape->objectName().toStdString();
    }

    // The legend, the bodies, caps, leads and bands keep their true colours.
    for (QWidget* panel : {windows.decoder(), windows.encoder()}) {
        for (const ColourRow& row : colour_rows) {
            auto* swatch = control<Shape>(panel, row.swatch);
            // Reads the middle pixel because the corner belongs to the outline, which may change
            // with the scheme while the fill must not.
            const QImage drawn = swatch->grab().toImage();
            EXPECT_EQ(to_tcolor(drawn.pixelColor(drawn.width() / 2, drawn.height() / 2)), row.display) << row.swatch;
        }
        for (const auto& [name, colour] : std::vector<std::pair<const char*, TColor>>{
                 {"Shape2", resistor_cap}, {"res_bgcolor", resistor_cap}, {"Shape1", resistor_lead}}) {
            const QImage drawn = control<Shape>(panel, name)->grab().toImage();
            EXPECT_EQ(to_tcolor(drawn.pixelColor(drawn.width() / 2, drawn.height() / 2)), colour) << name;
        }
    }
    // These follow from the constructor's choices: 4 gives a yellow first band, and 20% without a
    // band gives the tolerance band the cap's colour. In the encoder 4700 is 47 times 10 to the
    // power 2, and 2 is red.
    EXPECT_EQ(to_tcolor(control<Shape>(windows.decoder(), "sh_bnd1")->brushColor()), clYellow);
    EXPECT_EQ(to_tcolor(control<Shape>(windows.decoder(), "sh_bndTol")->brushColor()), resistor_cap);
    EXPECT_EQ(to_tcolor(control<Shape>(windows.encoder(), "Sp4Bnd3")->brushColor()), clRed);
}

TEST(LightScheme, IsDrawnAsDesignedAndComesBackPixelForPixelAfterADarkSpell)
{
    // The setting belongs to the whole application, so it is turned on again at the end.
    QApplication::setCursorFlashTime(0); // a blinking caret would differ between pictures
    testing::ScopedScheme scheme(testing::light_scheme());
    BothWindows windows;

    for (QWidget* panel : windows.panels()) {
        EXPECT_EQ(to_tcolor(panel->palette().color(QPalette::Window)), panel_background);
        EXPECT_EQ(measure(panel->grab().toImage()).background, panel_background);
        EXPECT_EQ(to_tcolor(panel->palette().color(QPalette::WindowText)), clBlack);
    }
    for (QWidget* root : windows.roots())
        for (Shape* shape : root->findChildren<Shape*>())
            EXPECT_EQ(outline_of(shape), clBlack) << shape->objectName().toStdString();

    // Taken before the dark spell as the reference for the pictures at the end.
    const std::vector<QImage> before = windows.pictures();
    {
        testing::ScopedScheme dark(testing::dark_scheme());
        QApplication::processEvents();
        const std::vector<QImage> during = windows.pictures();
        // Each window must really have changed, or the later match would also pass for windows
        // that ignore schemes.
        for (std::size_t i = 0; i < before.size(); ++i)
            EXPECT_NE(during[i], before[i]) << "window " << i << " did not follow the dark scheme";
    }
    // The light scheme returns when the block closes, but the windows learn of it through posted
    // events. Without this call the next pictures could still be dark.
    QApplication::processEvents();
    const std::vector<QImage> after = windows.pictures();
    // Comparing images compares their pixels, so a single one left in a dark colour fails the
    // test.
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(after[i], before[i]) << "window " << i << " differs after the scheme came back";
    QApplication::setCursorFlashTime(1000);
}

} // namespace
} // namespace vellisk
