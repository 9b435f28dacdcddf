// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLocale>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

#include "about/about_window.h"
#include "app/main_form.h"
#include "app/windows.h"
#include "desktop/locale_separators.h"
#include "desktop/website.h"
#include "encoder/vtoc_panel.h"
#include "support/gui_support.h"
#include "support/website_catcher.h"

namespace vellisk {
namespace {

// Drives a real main window through its named menu items and controls, then checks which panel is
// hidden, what the captions read and how the program ends. Each fixture test gets its own form and
// About window. SetUp points the globals MainForm and frmAbout at them and builds the encoder, so
// both panels can be looked up straight away. TearDown clears the globals before the two members
// are destroyed, so neither is left pointing at a dead window. Lookups go by object name, so
// renaming a control in the form breaks the tests that ask for it.
class MainWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        MainForm = &form;
        frmAbout = &about;
        form.encoder();
    }
    void TearDown() override
    {
        MainForm = nullptr;
        frmAbout = nullptr;
    }

    QAction* item(std::string_view name) { return control<QAction>(&form, name); }
    QWidget* panel(std::string_view name) { return control<QWidget>(&form, name); }
    QString toggle_caption() { return item("mnuToggle")->text(); }

    TMainForm form;
    TfrmAbout about;
};

TEST_F(MainWindow, ReadsTheSeparatorsAgainWhenTheLocaleChanges)
{
    // Puts in separators a desktop is unlikely to use, so the comparison at the end fails if the
    // event is ignored.
    testing::ScopedSeparators odd({';', ':'});
    QEvent change(QEvent::LocaleChange);
    // The event goes to the application object, not to the form, and sendEvent delivers it before
    // returning, so no event loop has to run.
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    EXPECT_EQ(current_separators(), separators_of(QLocale::system()));
}

TEST_F(MainWindow, StartsFixedSizeWithTheDecoderShowing)
{
    const QWidget* client = form.centralWidget();
    EXPECT_EQ(client->size(), QSize(569, 391));
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form.windowFlags() & Qt::WindowMinimizeButtonHint);

    // isHidden tells whether the widget itself was hidden, whatever its parent's state. That is
    // why other tests can use it on a form they have not shown, where isVisible would be false for
    // both panels.
    EXPECT_FALSE(panel("CtoV")->isHidden());
    EXPECT_TRUE(panel("VtoC1")->isHidden());
    EXPECT_EQ(panel("CtoV")->geometry(), QRect(1, 3, 560, 386));
    EXPECT_EQ(panel("VtoC1")->geometry(), QRect(8, 8, 553, 385));
    EXPECT_EQ(toggle_caption(), "----> Load Value to Colour Converter <----");
    for (const char* label : {"temp", "temp2", "temp3"})
        EXPECT_TRUE(control<QLabel>(&form, label)->isHidden()) << label;
    EXPECT_TRUE(about.isHidden());
}

// Stays outside the fixture because SetUp calls encoder(), which would build the panel before the
// first check could find it absent.
TEST(MainWindowStart, BuildsTheHiddenEncoderOnceItsEventLoopRuns)
{
    TMainForm form;
    EXPECT_EQ(form.findChild<QWidget*>(QStringLiteral("VtoC1")), nullptr);
    QCoreApplication::processEvents();
    auto* encoder = form.findChild<QWidget*>(QStringLiteral("VtoC1"));
    ASSERT_NE(encoder, nullptr);
    EXPECT_TRUE(encoder->isHidden());
    // Asking for the encoder afterwards must return the panel already built, not a second one.
    EXPECT_EQ(encoder, static_cast<QWidget*>(form.encoder()));
}

TEST_F(MainWindow, HostSettingsWinOverThePanelsOwn)
{
    // Each lookup starts from its own panel, so a control of the same name elsewhere in the form
    // cannot satisfy the check.
    EXPECT_TRUE(control<QWidget>(panel("CtoV"), "Image1")->isHidden());
    EXPECT_EQ(control<QWidget>(panel("VtoC1"), "vtocAbbv")->width(), 79);
    EXPECT_EQ(control<QLineEdit>(panel("VtoC1"), "VtoC_txt")->text(), "0");
}

TEST_F(MainWindow, MenuBarReadsAsDesigned)
{
    const QList<QAction*> bar = form.menuBar()->actions();
    ASSERT_EQ(bar.size(), 4);
    EXPECT_EQ(bar[0]->text(), "File");
    EXPECT_EQ(bar[1]->text(), "Help");
    EXPECT_EQ(bar[2]->text(), QString(21, ' '));
    EXPECT_EQ(bar[3], item("mnuToggle"));
    EXPECT_EQ(bar[3]->menu(), nullptr); // acts at once, opens no list

    const QList<QAction*> help = bar[1]->menu()->actions();
    ASSERT_EQ(help.size(), 3);
    EXPECT_EQ(help[0]->objectName(), "VisitMyWebsite1");
    EXPECT_EQ(help[1]->text(), "---");
    // A real separator could not be clicked. This one is an ordinary item whose text is dashes.
    EXPECT_FALSE(help[1]->isSeparator());
    EXPECT_EQ(help[2]->text(), "About Vellisk");
    EXPECT_EQ(bar[0]->menu()->actions().value(0)->objectName(), "Exit1");
}

TEST_F(MainWindow, SwitchFlipsThePanelsAndNamesTheNextOne)
{
    // A band and a value are set first, so the last two checks show that switching hides the
    // panels without resetting what they hold.
    testing::pick(control<QComboBox>(&form, "cbox_bnd1"), "4 - Yellow");
    control<QLineEdit>(&form, "VtoC_txt")->setText("4700");

    const struct {
        bool decoder_shows;
        const char* caption;
    } after_click[] = {
        {false, "Load Colour to Value Converter"},
        {true, "Load Value to Colour Converter"},
        {false, "Load Colour to Value Converter"},
    };
    // The decoder shows at the start, so the first click hides it and the caption then offers the
    // way back. The second click restores the decoder but not the arrows of the starting caption.
    for (const auto& expected : after_click) {
        item("mnuToggle")->trigger();
        EXPECT_EQ(!panel("CtoV")->isHidden(), expected.decoder_shows);
        EXPECT_EQ(panel("VtoC1")->isHidden(), expected.decoder_shows);
        EXPECT_EQ(toggle_caption(), expected.caption);
    }
    EXPECT_EQ(control<QComboBox>(&form, "cbox_bnd1")->currentText(), "4 - Yellow");
    EXPECT_EQ(control<QLineEdit>(&form, "VtoC_txt")->text(), "4700");
}

TEST_F(MainWindow, DashesItemFlipsTheDigitReadoutEvenWhileTheEncoderShows)
{
    auto* temp = control<QLabel>(&form, "temp");
    // The readout starts hidden, so three clicks give shown, hidden, shown.
    for (bool shown : {true, false, true}) {
        item("N1")->trigger();
        for (const char* label : {"temp", "temp2", "temp3"})
            EXPECT_EQ(!control<QLabel>(&form, label)->isHidden(), shown) << label;
    }
    // With the readout left on, one click made while the encoder shows must turn it off, which is
    // seen after switching back.
    item("mnuToggle")->trigger();
    item("N1")->trigger();
    item("mnuToggle")->trigger();
    EXPECT_TRUE(temp->isHidden());
}

TEST_F(MainWindow, BlankBarItemDoesNothing)
{
    item("hg65645")->trigger();
    EXPECT_FALSE(panel("CtoV")->isHidden());
    EXPECT_TRUE(about.isHidden());
    // The arrows are still there, so no switch has happened: even two clicks on the toggle would
    // have removed them.
    EXPECT_EQ(toggle_caption(), "----> Load Value to Colour Converter <----");
}

TEST_F(MainWindow, AboutShowsOneWindowWithoutBlocking)
{
    form.show();
    item("AboutVellisk1")->trigger(); // returns at once: no modal loop
    EXPECT_TRUE(about.isVisible());
    EXPECT_FALSE(about.isModal());
    item("AboutVellisk1")->trigger();
    EXPECT_TRUE(about.isVisible());
    EXPECT_EQ(QApplication::topLevelWidgets().count(&about), 1);
    item("mnuToggle")->trigger(); // the main window's menu still works
    EXPECT_TRUE(panel("CtoV")->isHidden());
    about.hide();
}

TEST_F(MainWindow, VisitMyWebsiteAsksTheDesktopToOpenTheWebsite)
{
    testing::WebsiteCatcher browser;
    item("VisitMyWebsite1")->trigger();
    // Comparing whole lists also fails if the address is asked for twice.
    EXPECT_EQ(browser.opened, QList<QUrl>{browser.website()});
}

TEST_F(MainWindow, VisitMyWebsiteWithNoBrowserShowsTheAddressInAMessage)
{
    // Declared outside both blocks, so it collects boxes from the successful and the refused
    // attempt alike.
    testing::CapturedBoxes boxes;
    {
        testing::WebsiteCatcher browser;
        item("VisitMyWebsite1")->trigger();
    }
    EXPECT_TRUE(boxes.boxes.empty()); // opened: nothing to say
    {
        testing::WebsiteCatcher no_browser(testing::WebsiteCatcher::Refuses);
        item("VisitMyWebsite1")->trigger();
    }
    // Stops the test on a wrong count, because the next lines read element 0.
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].kind, BoxKind::Message);
    EXPECT_NE(boxes.boxes[0].text.find(website_address()), std::string::npos) << boxes.boxes[0].text;
}

TEST_F(MainWindow, ClosingTheMainWindowEndsTheLoopWithAboutStillOpen)
{
    form.show();
    about.show();
    bool closed_in_time = true;
    // A zero timer waits for the loop, so the close happens inside exec. About is still visible
    // then, so Qt's rule of quitting after the last window closes would not end the loop by
    // itself.
    QTimer::singleShot(0, &form, [&] { form.close(); });
    // Keeps a failure from hanging the run: if the close does not end the loop, this ends it after
    // five seconds and records that.
    QTimer::singleShot(5000, [&] {
        closed_in_time = false;
        QApplication::quit();
    });
    QApplication::exec();
    EXPECT_TRUE(closed_in_time);
}

using MainWindowDeathTest = MainWindow;

TEST_F(MainWindowDeathTest, ExitPathsEndTheProcessWithCodeZero)
{
    // This style starts the test program afresh for the child process instead of carrying on from
    // a fork, which matters once a GUI library may have threads running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            about.show();
            item("Exit1")->trigger();
        },
        ::testing::ExitedWithCode(0), "");
    // Each exit path needs its own child, since the first one ends the process it runs in.
    EXPECT_EXIT(control<QPushButton>(&form, "cmdExit")->click(), ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace vellisk

