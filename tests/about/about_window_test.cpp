// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

#include "about/about_layout.h"
#include "about/about_window.h"
#include "desktop/website.h"
#include "form_base/shape.h"
#include "resources/pictures.h"
#include "support/gui_support.h"
#include "support/website_catcher.h"

namespace vellisk {
namespace {

// Builds the About window and checks it from outside: controls are looked up by name, compared
// with a table of the design, and driven with simulated clicks and keys. Drawing is checked by
// grabbing pixels, before and after a change where the difference matters. Tests that depend on
// the window being on screen show it and wait for exposure first. The last tests need no window:
// they check the scaling arithmetic and the compiled-in pictures directly.
class AboutWindow : public ::testing::Test {
protected:
    // T is the widget class the test needs; plain QWidget is enough for geometry, focus and
    // events.
    template <class T = QWidget>
    T* at(std::string_view name)
    {
        return control<T>(&about, name);
    }

    // Google Test makes a new fixture object for each test, so a moved, hidden or focused window
    // does not carry over to the next one.
    TfrmAbout about;
};

TEST_F(AboutWindow, ControlsSitAsDesigned)
{
    // The underscore in Shape_ keeps the enumerator from hiding the widget class Shape, which the
    // cast below names.
    enum Class { Label, Image, Shape_, Bevel, Button, Edit };
    const struct {
        const char* name;
        Class kind;
        QRect place;
        // The font columns are compared for labels only. A row that leaves them out expects a
        // plain 11-pixel font if it is a label.
        int font_pixels = 11;
        bool bold = false;
        bool underline = false;
    } designed[] = {
        {"Bevel1", Bevel, {8, 8, 449, 241}},
        {"Image1", Image, {16, 24, 33, 33}},
        {"Label1", Label, {56, 16, 385, 33}, 24, true},
        {"lblVers", Label, {56, 48, 393, 27}, 19, true, true},
        {"Label3", Label, {160, 88, 252, 26}},
        {"Label4", Label, {160, 136, 263, 39}},
        {"Label5", Label, {160, 200, 213, 13}, 11, false, true},
        {"Shape1", Shape_, {192, 256, 1, 41}},
        {"Shape2", Shape_, {192, 256, 105, 1}},
        {"Shape3", Shape_, {192, 296, 105, 1}},
        {"Shape4", Shape_, {296, 256, 1, 41}},
        {"lbl_RVer", Label, {168, 192, 3, 13}},
        {"Image2", Image, {24, 72, 137, 169}},
        {"Label2", Label, {288, 64, 153, 17}, 19, true, true},
        {"Button1", Button, {200, 264, 89, 25}},
        {"Edit1", Edit, {160, 216, 177, 21}},
    };
    for (const auto& d : designed) {
        // Adds the control's name to any failure in this pass, which would otherwise not say which
        // row was wrong.
        SCOPED_TRACE(d.name);
        QWidget* w = at(d.name);
        // Geometry is relative to the parent, so the table's rectangles are window coordinates
        // only while the controls are direct children.
        EXPECT_EQ(w->parent(), &about);
        EXPECT_EQ(w->geometry(), d.place);
        switch (d.kind) {
        case Label:
        // Pictures are QLabels too, so they share the label's check but skip the font comparison
        // below.
        case Image: EXPECT_TRUE(qobject_cast<QLabel*>(w)); break;
        case Shape_: EXPECT_TRUE(qobject_cast<Shape*>(w)); break;
        case Bevel: EXPECT_TRUE(qobject_cast<QFrame*>(w)); break;
        case Button: EXPECT_TRUE(qobject_cast<QPushButton*>(w)); break;
        case Edit: EXPECT_TRUE(qobject_cast<QLineEdit*>(w)); break;
        }
        if (d.kind == Label) {
            EXPECT_EQ(w->font().pixelSize(), d.font_pixels);
            EXPECT_EQ(w->font().bold(), d.bold);
            EXPECT_EQ(w->font().underline(), d.underline);
        }
    }
    EXPECT_EQ(at<QLabel>("Label1")->text(), "Vellisk");
    // Holds no text, yet it still takes up its 3 by 13 pixels and covers a corner of Label5.
    EXPECT_EQ(at<QLabel>("lbl_RVer")->text(), "");
    EXPECT_EQ(at<QPushButton>("Button1")->text(), "Close");
    EXPECT_EQ(at<QLabel>("lblVers")->palette().color(QPalette::WindowText), QColor(0x80, 0, 0));
    EXPECT_EQ(at<QLabel>("Label2")->palette().color(QPalette::WindowText), QColor(0x80, 0, 0));
    EXPECT_EQ(at<QLabel>("Label5")->palette().color(QPalette::WindowText), QColor(0, 0, 0xFF));
    EXPECT_EQ(at("Label5")->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_FALSE(at<QLineEdit>("Edit1")->isReadOnly());
    EXPECT_EQ(at<QLineEdit>("Edit1")->text(), QString::fromLatin1(website_address()));
}

TEST_F(AboutWindow, IsAFixedWindowWithATitleAndNoTitleBarButtons)
{
    EXPECT_EQ(about.windowTitle(), "About Vellisk");
    EXPECT_TRUE(about.isWindow());
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(about.minimumSize(), QSize(463, 306));
    EXPECT_EQ(about.maximumSize(), QSize(463, 306));
    const Qt::WindowFlags flags = about.windowFlags();
    // This hint turns off the default title bar decorations, so the title has to be requested by
    // its own flag and the buttons stay away unless requested.
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    for (Qt::WindowType button : {Qt::WindowSystemMenuHint, Qt::WindowMinimizeButtonHint,
                                  Qt::WindowMaximizeButtonHint, Qt::WindowCloseButtonHint})
        EXPECT_FALSE(flags & button) << button;
    // With the attribute off, Qt leaves this window out when it decides whether the last window
    // has closed and the program should quit.
    EXPECT_FALSE(about.testAttribute(Qt::WA_QuitOnClose));
    // QImage's comparison also fails on differing formats, so both sides are brought to RGB32
    // first.
    EXPECT_EQ(about.windowIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_RGB32),
              main_icon_image().convertToFormat(QImage::Format_RGB32));
}

TEST_F(AboutWindow, LaterControlsCoverEarlierOnes)
{
    // childAt gives the topmost child, so a point inside two rectangles tells which is in front.
    // For example (430, 70) lies in lblVers, x 56 to 448 and y 48 to 74, and also in Label2, x 288
    // to 440 and y 64 to 80.
    const struct {
        QPoint point;
        const char* on_top;
    } cases[] = {
        {{430, 70}, "Label2"},   // the lower right of lblVers
        {{169, 202}, "lbl_RVer"}, // near the top left of Label5
        {{160, 100}, "Image2"},  // its last column overlaps Label3
        {{60, 40}, "Label1"},    // inside the bevel
        {{244, 276}, "Button1"},
        {{248, 226}, "Edit1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(about.childAt(c.point), at(c.on_top)) << c.on_top;
}

TEST_F(AboutWindow, ShowsTheVersionOfItsOwnProgramFile)
{
    // The expected version belongs to the test program itself. A program without a version block
    // shows "Version: unknown" instead.
    EXPECT_EQ(at<QLabel>("lblVers")->text(), "Version: 1.8.1, Build 94");
}

TEST_F(AboutWindow, CentredFirstThenWhereItWasLeftAndClosingOnlyHides)
{
    about.show();
    // Showing is asynchronous on some platforms; position and focus are read only once the window
    // is really on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    const QRect screen = about.screen()->availableGeometry();
    // The Manhattan length adds the horizontal and vertical distances, so one pixel off each way
    // still passes. Centres are whole pixels, and even sizes round.
    EXPECT_LE((about.geometry().center() - screen.center()).manhattanLength(), 2);
    EXPECT_EQ(about.focusWidget(), at("Button1"));

    // Moves it well off centre, so that centring again on the second show would be noticed.
    about.move(about.pos() + QPoint(-37, 21));
    const QPoint left_at = about.pos();
    const QString version = at<QLabel>("lblVers")->text();
    QTest::mouseClick(at("Button1"), Qt::LeftButton);
    EXPECT_TRUE(about.isHidden());

    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    EXPECT_EQ(about.pos(), left_at);
    EXPECT_EQ(at<QLabel>("lblVers")->text(), version);
    about.hide();
}

TEST_F(AboutWindow, LinkOpensTheWebsiteOnAClick)
{
    // Both helpers must be in place before the click, to record what it opens and any message box
    // it raises.
    testing::CapturedBoxes boxes;
    testing::WebsiteCatcher browser;
    auto* link = at("Label5");
    QTest::mousePress(link, Qt::LeftButton);
    QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(link->width() + 20, 5)); // let go elsewhere: no click
    QTest::mouseClick(link, Qt::LeftButton);
    // Exactly one entry: had the release outside the link counted as a click, there would be two.
    EXPECT_EQ(browser.opened, QList<QUrl>{browser.website()});
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(AboutWindow, WithNoBrowserTheLinkShowsTheAddressInAMessage)
{
    // Declared outside the inner block so that the recorded box can still be examined after the
    // catcher is gone.
    testing::CapturedBoxes boxes;
    {
        testing::WebsiteCatcher no_browser(testing::WebsiteCatcher::Refuses);
        QTest::mouseClick(at("Label5"), Qt::LeftButton);
    }
    // ASSERT rather than EXPECT, since the next lines index the first box and must not run on an
    // empty list.
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].kind, BoxKind::Message);
    // Only the address has to appear; the wording around it is left free.
    EXPECT_NE(boxes.boxes[0].text.find(website_address()), std::string::npos) << boxes.boxes[0].text;
}

TEST_F(AboutWindow, EscapeClosesItFromEveryControl)
{
    for (const char* name : {"Button1", "Edit1", "Label5"}) {
        // The previous pass hid the window, so it has to be shown again before a control can take
        // the focus.
        about.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
        at(name)->setFocus();
        QTest::keyClick(at(name), Qt::Key_Escape);
        EXPECT_TRUE(about.isHidden()) << name;
    }
}

// Device pixels of `image` inside `area` that differ from `background`, as a bounding box.
QRect ink_bounds(const QImage& image, QRect area, QColor background)
{
    // Starts as a null rectangle, and uniting with a null one gives the other. If no pixel differs
    // the result stays null, which callers test with isEmpty().
    QRect ink;
    // QRect's bottom and right are the last row and column inside it, hence <= in both loops.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) != background)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// Run at scale factors 1 and 2 (see tests/CMakeLists.txt). Whatever the focus
// changes is its frame: it must leave the text as it was, keep at least one
// pixel of space from every pixel of it, and show on all four sides, above the
// controls that cover the label's edges.
TEST_F(AboutWindow, TheLinksFocusFrameStaysClearOfItsText)
{
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    // A widget has the focus only while its window is the active one.
    QApplication::setActiveWindow(&about);
    auto* link = at<QLabel>("Label5");
    // The grab reaches six logical pixels beyond the label on each side, to catch a frame drawn
    // outside it.
    constexpr int margin = 6;
    const QRect around = link->geometry().adjusted(-margin, -margin, margin, margin);
    const QImage plain = about.grab(around).toImage().convertToFormat(QImage::Format_RGB32);
    const int ratio = int(about.devicePixelRatio());
    // The label's place in the grabbed picture, in device pixels. At ratio 2 the 213 by 13 label
    // starts at (12, 12) and measures 426 by 26.
    const QRect label(QPoint(margin, margin) * ratio, link->size() * ratio);
    link->setFocus();
    ASSERT_TRUE(link->hasFocus());
    const QImage framed = about.grab(around).toImage().convertToFormat(QImage::Format_RGB32);
    // The loops below use the same coordinates in both pictures, so their sizes must match.
    ASSERT_EQ(plain.size(), framed.size());
    // If the variable names a folder, the framed picture is also saved there at four times its
    // size, for looking at. It has no effect on the checks.
    if (const QString folder = qEnvironmentVariable("VELLISK_SCREENSHOT_DIR"); !folder.isEmpty()) {
        QDir().mkpath(folder);
        const QString scale = QString::number(about.devicePixelRatio());
        framed.scaled(framed.size() * 4).save(folder + "/about-link-focus-x" + scale + ".png");
    }

    const QRect text = ink_bounds(plain, label, about.palette().color(QPalette::Window));
    ASSERT_FALSE(text.isEmpty());
    // One logical pixel on each side, which is ratio device pixels.
    const QRect keep_clear = text.adjusted(-ratio, -ratio, ratio, ratio);

    QRect frame;
    // For each column of the picture, how many changed pixels lie above and how many below the
    // text.
    std::vector<int> above(std::size_t(framed.width())), below(std::size_t(framed.width()));
    for (int y = 0; y < framed.height(); ++y)
        for (int x = 0; x < framed.width(); ++x) {
            if (plain.pixel(x, y) == framed.pixel(x, y))
                continue;
            // ASSERT stops at the first bad pixel instead of reporting hundreds.
            ASSERT_FALSE(label.contains(x, y)) << "the frame paints over the label at " << x << ", " << y;
            ASSERT_FALSE(keep_clear.contains(x, y)) << "the frame touches the text at " << x << ", " << y;
            frame |= QRect(x, y, 1, 1);
            above[std::size_t(x)] += y < text.top();
            below[std::size_t(x)] += y > text.bottom();
        }
    ASSERT_FALSE(frame.isEmpty());
    // The bounding box reaches past the text on all four sides only if something was drawn on
    // each. It cannot reveal gaps, so the loop below also checks the top and bottom column by
    // column.
    EXPECT_TRUE(frame.contains(keep_clear)) << "a side of the frame is missing or covered";
    for (int x = text.left(); x <= text.right(); ++x) {
        EXPECT_GT(above[std::size_t(x)], 0) << "no frame above column " << x;
        EXPECT_GT(below[std::size_t(x)], 0) << "no frame below column " << x;
    }

    at("Button1")->setFocus();
    // Losing the focus must restore the picture exactly, with no trace of the frame.
    EXPECT_EQ(about.grab(around).toImage().convertToFormat(QImage::Format_RGB32), plain);
    about.hide();
}

TEST_F(AboutWindow, PicturesSitUnscaledOrScaledDownAtTheTopLeft)
{
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    const QColor background = about.palette().color(QPalette::Window);

    const QImage icon = at("Image1")->grab().toImage();
    EXPECT_EQ(icon.pixelColor(0, 0), QColor(Qt::yellow));
    EXPECT_EQ(icon.pixelColor(31, 31), QColor(Qt::yellow));
    // Image1 is 33 by 33 and the icon 32 by 32, so the last column and row stay bare.
    EXPECT_EQ(icon.pixelColor(32, 32), background);

    // 150 x 204 scaled by one factor into 137 x 169 is 124 x 169.
    const QImage portrait = at("Image2")->grab().toImage();
    EXPECT_NE(portrait.pixelColor(0, 0), background);
    EXPECT_NE(portrait.pixelColor(123, 168), background);
    // Columns 124 to 136 of the 137 are what the scaled portrait leaves free.
    for (int x = 124; x < 137; ++x)
        EXPECT_EQ(portrait.pixelColor(x, 84), background) << x;
    about.hide();
}

// The portrait, most of the window's making, is drawn only once the window is
// made ready to be seen, so that building the window hidden at start-up does
// not hold up the main window's first frame; shown or grabbed, it is there.
TEST(AboutPortrait, IsDrawnWhenTheWindowIsFirstShownOrGrabbed)
{
    // Each way gets a fresh window, because the first show or grab already fills in the portrait.
    for (const bool shown : {true, false}) {
        TfrmAbout about;
        auto* portrait = control<QLabel>(&about, "Image2");
        EXPECT_TRUE(portrait->pixmap().isNull()) << shown;
        if (shown) {
            about.show();
            // Checked straight after show(), without waiting for events: the portrait must be
            // there by the time show() returns.
            EXPECT_FALSE(portrait->pixmap().isNull());
            about.hide();
        } else {
            about.grab();
        }
        EXPECT_EQ(portrait->pixmap().size(), QSize(124, 169)) << shown;
    }
}

TEST(ProportionalSize, ScalesDownByOneFactorAndTruncates)
{
    // The smaller of the two ratios applies to both sides. For the portrait, 137/150 is 0.913 and
    // 169/204 is 0.828, so the width becomes 150 x 0.828 = 124.26, cut to 124. A picture with no
    // width gives 0 by 0.
    const struct {
        PictureSize picture, area, drawn;
    } cases[] = {
        {{150, 204}, {137, 169}, {124, 169}}, // the portrait: height limits
        {{300, 100}, {137, 169}, {137, 45}},  // width limits, 45.67 truncated
        {{32, 32}, {33, 33}, {32, 32}},       // fits: never enlarged
        {{137, 169}, {137, 169}, {137, 169}},
        {{138, 10}, {137, 169}, {137, 9}},
        {{0, 10}, {137, 169}, {0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(proportional_size(c.picture, c.area), c.drawn)
            << c.picture.width << "x" << c.picture.height << " in " << c.area.width << "x" << c.area.height;
}

TEST(Pictures, IconIsTheResistorOverOmegaInSixteenColours)
{
    const QImage icon = main_icon_image();
    ASSERT_EQ(icon.size(), QSize(32, 32));
    QSet<QRgb> colours;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            colours.insert(icon.pixel(x, y));
    EXPECT_LE(colours.size(), 16);
    for (QPoint corner : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)})
        EXPECT_EQ(icon.pixelColor(corner), QColor(Qt::yellow));

    // Across the body, left to right: the four bands in their order.
    QList<QColor> bands;
    // Row 10 crosses all four bands. A colour is added only when it differs from the last one
    // added, so a band several pixels wide counts once, and colours that are not in the list are
    // skipped.
    for (int x = 0; x < 32; ++x) {
        const QColor c = icon.pixelColor(x, 10);
        for (QColor band : {QColor(0x80, 0, 0), QColor(0xFF, 0, 0), QColor(0, 0x80, 0), QColor(0x80, 0x80, 0)})
            if (c == band && (bands.isEmpty() || bands.back() != c))
                bands.append(c);
    }
    EXPECT_EQ(bands, (QList<QColor>{QColor(0x80, 0, 0), QColor(0xFF, 0, 0), QColor(0, 0x80, 0), QColor(0x80, 0x80, 0)}));

    // Below the resistor, the omega: black on yellow.
    int black_below = 0;
    for (int y = 19; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            black_below += icon.pixelColor(x, y) == QColor(Qt::black);
    EXPECT_GT(black_below, 40);
}

TEST(Pictures, PortraitIs150By204InTwentyFourBitColour)
{
    const QImage portrait = portrait_image();
    EXPECT_EQ(portrait.size(), QSize(150, 204));
    EXPECT_EQ(portrait.depth(), 24);
}

} // namespace
} // namespace vellisk

