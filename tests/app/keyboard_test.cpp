// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "about/about_window.h"
#include "app/main_form.h"
#include "app/windows.h"
#include "encoder/vtoc_panel.h"
#include "support/gui_support.h"
#include "support/website_catcher.h"

// The keyboard alone, each key sent to whatever has the focus, as a person's
// keys arrive.
namespace vellisk {
namespace {

QWidget* focused() { return QApplication::focusWidget(); }

// The control with the focus, a list rather than its edit field; or the one
// `window` gives the focus to when it is active.
QString focused_control(QWidget* window = nullptr)
{
    QWidget* focus = window ? window->focusWidget() : focused();
    if (!focus)
        return {};
    if (qobject_cast<QComboBox*>(focus->parentWidget()))
        focus = focus->parentWidget();
    return focus->objectName();
}

void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* target = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : focused();
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, Qt::Key(key), modifiers);
}

class Keyboard : public ::testing::Test {
protected:
    void SetUp() override
    {
        MainForm = &form;
        frmAbout = &about;
        form.encoder();
        form.show();
        QApplication::setActiveWindow(&form);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        control<QComboBox>(&form, "cbox_tol")->setFocus();
    }
    void TearDown() override
    {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        MainForm = nullptr;
        frmAbout = nullptr;
    }

    QMenuBar* bar() { return form.menuBar(); }
    QWidget* panel(std::string_view name) { return control<QWidget>(&form, name); }

    TMainForm form;
    TfrmAbout about;
};

TEST_F(Keyboard, F10OpensTheFirstMenuAndTheArrowsReachTheSwitch)
{
    press(Qt::Key_F10);
    auto* file = control<QMenu>(&form, "File1");
    EXPECT_EQ(bar()->activeAction(), file->menuAction());
    EXPECT_TRUE(file->isVisible());

    press(Qt::Key_Right); // Help
    EXPECT_TRUE(control<QMenu>(&form, "Help1")->isVisible());
    press(Qt::Key_Right); // the blank gap
    press(Qt::Key_Right); // the switch
    EXPECT_EQ(bar()->activeAction(), control<QAction>(&form, "mnuToggle"));
    press(Qt::Key_Return);
    EXPECT_TRUE(panel("CtoV")->isHidden());
    EXPECT_EQ(focused_control(), "VtoC_txt");
}

TEST_F(Keyboard, EscapeFromF10GivesTheFocusBack)
{
    for (int rights : {0, 2}) { // from the open File menu, and from the blank gap with no menu open
        press(Qt::Key_F10);
        for (int i = 0; i < rights; ++i)
            press(Qt::Key_Right);
        while (bar()->activeAction())
            press(Qt::Key_Escape);
        QCoreApplication::processEvents();
        // The offscreen platform does not give the window back its activation
        // after a popup, so ask the window where its focus is.
        EXPECT_EQ(focused_control(&form), "cbox_tol") << rights;
        QApplication::setActiveWindow(&form);
    }
}

TEST_F(Keyboard, LoneAltHighlightsTheBarAndEscapeLeavesIt)
{
    QTest::keyPress(focused(), Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(focused(), Qt::Key_Alt, Qt::NoModifier);
    EXPECT_EQ(bar()->activeAction(), control<QMenu>(&form, "File1")->menuAction());

    press(Qt::Key_Right);
    press(Qt::Key_Down); // opens Help
    auto* help = control<QMenu>(&form, "Help1");
    ASSERT_TRUE(help->isVisible());
    press(Qt::Key_Down); // from "Visit My Website"
    EXPECT_EQ(help->activeAction(), control<QAction>(&form, "N1"));
    press(Qt::Key_Return);
    EXPECT_FALSE(control<QWidget>(&form, "temp")->isHidden());

    QTest::keyPress(focused(), Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(focused(), Qt::Key_Alt, Qt::NoModifier);
    ASSERT_NE(bar()->activeAction(), nullptr);
    press(Qt::Key_Escape);
    EXPECT_EQ(bar()->activeAction(), nullptr);
    EXPECT_EQ(focused_control(), "cbox_tol");
}

// Fusion highlights only a bar item whose menu is open; the one a lone Alt
// selects must show too.
TEST_F(Keyboard, LoneAltShowsWhichItemHasTheFocus)
{
    const QColor highlight = bar()->palette().color(QPalette::Highlight);
    const auto highlighted = [&](const char* menu) {
        const QRect place = bar()->actionGeometry(control<QMenu>(&form, menu)->menuAction());
        const QImage image = bar()->grab(place).toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixelColor(x, y) == highlight;
        return count > image.width() * image.height() / 4;
    };
    EXPECT_FALSE(highlighted("File1"));
    QTest::keyPress(focused(), Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(focused(), Qt::Key_Alt, Qt::NoModifier);
    ASSERT_EQ(bar()->activeAction(), control<QMenu>(&form, "File1")->menuAction());
    ASSERT_FALSE(control<QMenu>(&form, "File1")->isVisible());
    EXPECT_TRUE(highlighted("File1"));
    EXPECT_FALSE(highlighted("Help1"));
    press(Qt::Key_Right);
    EXPECT_FALSE(highlighted("File1"));
    EXPECT_TRUE(highlighted("Help1"));
    press(Qt::Key_Escape);
    EXPECT_FALSE(highlighted("Help1"));
}

// Opened from the Help menu by keyboard, closed with Escape: the focus is
// back on the list it left, not on the menu bar.
TEST_F(Keyboard, EscapeClosesAboutAndTheFocusGoesBack)
{
    QTest::keyPress(focused(), Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(focused(), Qt::Key_Alt, Qt::NoModifier);
    press(Qt::Key_Right);
    press(Qt::Key_Down); // opens Help at "Visit My Website"
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    ASSERT_EQ(control<QMenu>(&form, "Help1")->activeAction(), control<QAction>(&form, "AboutVellisk1"));
    press(Qt::Key_Return);
    ASSERT_TRUE(about.isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&about));
    EXPECT_EQ(focused_control(), "Button1");
    // Under X11 the bar lets go of the keys only once the About window is
    // active, and leaves itself as the main window's focus: the same here.
    bar()->setFocus(Qt::MenuBarFocusReason);
    ASSERT_EQ(form.focusWidget(), bar());

    press(Qt::Key_Escape);
    EXPECT_TRUE(about.isHidden());
    EXPECT_EQ(focused_control(&form), "cbox_tol");
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_EQ(focused_control(), "cbox_tol");
    EXPECT_EQ(bar()->activeAction(), nullptr);
    QTest::keyClick(focused(), Qt::Key_Down); // the keys reach the list again
    EXPECT_EQ(control<QComboBox>(&form, "cbox_tol")->currentText(), "1% - Brown");
}

TEST_F(Keyboard, AltWithAnotherKeyLeavesTheBarAlone)
{
    QTest::keyPress(focused(), Qt::Key_Alt, Qt::AltModifier);
    QTest::keyClick(focused(), Qt::Key_X, Qt::AltModifier);
    QTest::keyRelease(focused(), Qt::Key_Alt, Qt::NoModifier);
    EXPECT_EQ(bar()->activeAction(), nullptr);
}

TEST_F(Keyboard, EachSwitchFocusesTheShownPanelsFirstControl)
{
    for (const char* expected : {"VtoC_txt", "cbox_tol", "VtoC_txt"}) {
        control<QAction>(&form, "mnuToggle")->trigger();
        EXPECT_EQ(focused_control(), expected);
    }
    QTest::keyClicks(focused(), "47"); // over the host's "0", selected as a Tab would
    EXPECT_EQ(control<QLineEdit>(&form, "VtoC_txt")->text(), "47");
}

TEST_F(Keyboard, FirstControlSkipsHiddenOnesAndFollowsTabOrder)
{
    // Band 3 shows only in 5-band mode: the decoder's first control is still the tolerance list.
    control<QCheckBox>(&form, "chk_5band")->setChecked(true);
    control<QAction>(&form, "mnuToggle")->trigger();
    control<QAction>(&form, "mnuToggle")->trigger();
    EXPECT_EQ(focused_control(), "cbox_tol");
    QTest::keyClick(focused(), Qt::Key_Tab);
    EXPECT_EQ(focused_control(), "cbox_multi");
}

TEST_F(Keyboard, ArrowsFromAStartTextBeginAtTheFirstItem)
{
    const struct {
        const char* list;
        int key;
        const char* expected;
    } cases[] = {
        {"cbox_bnd1", Qt::Key_Down, "0 - Black"},
        {"cbox_bnd1", Qt::Key_Up, "0 Select"},
        {"cbox_multi", Qt::Key_Down, "0 - Black"},
        {"cbox_tol", Qt::Key_Down, "1% - Brown"},
        {"cbox_tol", Qt::Key_Up, "Select"},
        {"vtoc_tol", Qt::Key_Down, "1% - Brown"},
    };
    for (const auto& c : cases) {
        TMainForm fresh;
        fresh.encoder();
        auto* list = control<QComboBox>(&fresh, c.list);
        QTest::keyClick(list->lineEdit(), Qt::Key(c.key));
        EXPECT_EQ(list->currentText(), c.expected) << c.list << " " << c.key;
    }
}

TEST_F(Keyboard, ArrowsStepFromTheItemTheTextNames)
{
    auto* list = control<QComboBox>(&form, "cbox_bnd1");
    QStringList texts;
    list->lineEdit()->setFocus();
    testing::pick(list, "4 - Yellow");
    press(Qt::Key_Down);
    texts << list->currentText();
    list->setEditText("7"); // a typed text naming no item
    press(Qt::Key_Down);
    texts << list->currentText();
    list->setEditText("7 - Violet"); // typed out in full, never picked
    press(Qt::Key_Up);
    texts << list->currentText();
    list->setEditText("9 - White");
    press(Qt::Key_Down); // the last item: nothing further
    texts << list->currentText();
    EXPECT_EQ(texts, QStringList({"5 - Green", "0 - Black", "6 - Blue", "9 - White"}));
}

TEST_F(Keyboard, StepsReachTheChangeHandlerOnce)
{
    auto* list = control<QComboBox>(&form, "cbox_bnd1");
    QStringList changes;
    QObject::connect(list, &QComboBox::editTextChanged, [&](const QString& text) { changes << text; });
    list->lineEdit()->setFocus();
    press(Qt::Key_Down);
    EXPECT_EQ(changes, QStringList{"0 - Black"});
}

TEST_F(Keyboard, EnterPressesTheFocusedButtonOnEitherPanelAndInAbout)
{
    control<QAction>(&form, "mnuToggle")->trigger();
    control<QLineEdit>(&form, "VtoC_txt")->setText("4500");
    form.encoder()->VtoC_tmrTimer();
    for (const auto& [button, key] : {std::pair{"butE12S", int(Qt::Key_Return)}, {"butE24S", int(Qt::Key_Enter)}}) {
        control<QLineEdit>(&form, "txtNN")->clear();
        control<QPushButton>(&form, button)->setFocus();
        press(key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        EXPECT_FALSE(control<QLineEdit>(&form, "txtNN")->text().isEmpty()) << button;
    }

    about.show();
    QApplication::setActiveWindow(&about);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&about));
    control<QPushButton>(&about, "Button1")->setFocus();
    press(Qt::Key_Return);
    EXPECT_TRUE(about.isHidden());
}

TEST_F(Keyboard, EnterOnTheExitButtonsEndsTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            control<QPushButton>(&form, "cmdExit")->setFocus();
            press(Qt::Key_Return);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace vellisk
