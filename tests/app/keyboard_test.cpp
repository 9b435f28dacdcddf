// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <memory>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "about/about_window.h"
#include "app/main_form.h"
#include "app/windows.h"
#include "desktop/program_style.h"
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
    // Its first item highlighted, so that Enter chooses it.
    EXPECT_EQ(file->activeAction(), control<QAction>(&form, "Exit1"));

    press(Qt::Key_Right); // Help
    EXPECT_TRUE(control<QMenu>(&form, "Help1")->isVisible());
    press(Qt::Key_Right); // over the blank gap to the switch
    EXPECT_EQ(bar()->activeAction(), control<QAction>(&form, "mnuToggle"));
    EXPECT_FALSE(control<QMenu>(&form, "Help1")->isVisible());
    press(Qt::Key_Return);
    EXPECT_TRUE(panel("CtoV")->isHidden());
    EXPECT_EQ(focused_control(), "VtoC_txt");
}

// The blank gap only spaces the bar out: highlighted, it would show nothing
// and say nothing. The arrows pass over it both ways, round the ends, whether
// a menu is open or not, and mirrored when the bar reads right to left.
TEST_F(Keyboard, TheArrowsPassOverTheBlankGap)
{
    const struct {
        bool lone_alt; // else F10, with the menus open
        Qt::Key key;
        Qt::LayoutDirection direction;
        QStringList expected;
    } cases[] = {
        {false, Qt::Key_Right, Qt::LeftToRight, {"Help1", "mnuToggle", "File1", "Help1"}},
        {false, Qt::Key_Left, Qt::LeftToRight, {"mnuToggle", "Help1", "File1", "mnuToggle"}},
        {true, Qt::Key_Right, Qt::LeftToRight, {"Help1", "mnuToggle", "File1", "Help1"}},
        {true, Qt::Key_Left, Qt::LeftToRight, {"mnuToggle", "Help1", "File1", "mnuToggle"}},
        {false, Qt::Key_Left, Qt::RightToLeft, {"Help1", "mnuToggle", "File1", "Help1"}},
        {true, Qt::Key_Right, Qt::RightToLeft, {"mnuToggle", "Help1", "File1", "mnuToggle"}},
    };
    for (const auto& c : cases) {
        form.setLayoutDirection(c.direction);
        if (c.lone_alt) {
            QTest::keyPress(focused(), Qt::Key_Alt, Qt::AltModifier);
            QTest::keyRelease(focused(), Qt::Key_Alt, Qt::NoModifier);
        } else {
            press(Qt::Key_F10);
        }
        QStringList reached;
        for (int i = 0; i < c.expected.size(); ++i) {
            press(c.key);
            QAction* item = bar()->activeAction();
            reached << (item->menu() ? item->menu()->objectName() : item->objectName());
        }
        EXPECT_EQ(reached, c.expected) << c.lone_alt << " " << c.key << " " << c.direction;
        while (bar()->activeAction())
            press(Qt::Key_Escape);
        QApplication::setActiveWindow(&form);
    }
    form.setLayoutDirection(Qt::LeftToRight);
}

TEST_F(Keyboard, EscapeFromF10GivesTheFocusBack)
{
    for (int rights : {0, 2}) { // from the open File menu, and from the switch with no menu open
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

// Escape pressed in About as soon as it has opened, before the window system
// has had its say: whether the key goes to the window itself or where a
// person's key lands, on the focused control of the active window, About
// closes and the band list has the focus again, at once and after every
// late word of the window system has come in.
TEST_F(Keyboard, EscapeRightAfterAboutOpensGivesTheFocusBackToTheBandList)
{
    for (const bool to_the_window : {true, false}) {
        auto* band = control<QComboBox>(&form, "cbox_bnd1");
        band->setFocus();
        control<QAction>(&form, "AboutVellisk1")->trigger();
        QWidget* active = QApplication::activeWindow();
        QTest::keyClick(to_the_window ? &about : active->focusWidget(), Qt::Key_Escape);
        EXPECT_TRUE(about.isHidden()) << to_the_window;
        EXPECT_EQ(focused(), band) << to_the_window;
        QCoreApplication::processEvents();
        EXPECT_EQ(focused(), band) << to_the_window;
        EXPECT_EQ(QApplication::activeWindow(), &form) << to_the_window;
    }
}

// The program's own style carries what the bar needs, so the bar takes no
// style of its own; its overflow button, which a bar that fits never shows,
// still draws the base style's icon when asked.
TEST(ProgramStyle, TheBarNeedsNoStyleOfItsOwnAndItsOverflowIconIsTheBaseStyles)
{
    QApplication::setStyle(program_style(QStringLiteral("Fusion")));
    {
        TMainForm form;
        form.show();
        QApplication::setActiveWindow(&form);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        QMenuBar* bar = form.menuBar();
        EXPECT_EQ(bar->style(), QApplication::style());

        QTest::keyPress(bar->window(), Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(bar->window(), Qt::Key_Alt, Qt::NoModifier);
        EXPECT_EQ(bar->activeAction(), control<QMenu>(&form, "File1")->menuAction());
        QTest::keyClick(focused(), Qt::Key_Escape);

        auto* overflow = bar->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
        ASSERT_NE(overflow, nullptr);
        EXPECT_TRUE(overflow->isHidden());
        std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        const QIcon expected = fusion->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
        EXPECT_FALSE(overflow->icon().isNull());
        for (const int size : {16, 32})
            EXPECT_EQ(overflow->icon().pixmap(size).toImage(), expected.pixmap(size).toImage()) << size;
    }
    QApplication::setStyle(QStringLiteral("Fusion"));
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

// F10 then Enter chooses the first menu's first item, "Exit".
TEST_F(Keyboard, F10ThenEnterChoosesTheFirstItem)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            press(Qt::Key_F10);
            press(Qt::Key_Return);
        },
        ::testing::ExitedWithCode(0), "");
}

// Answers each message box that comes up with Enter, as a person would, while it lives.
class MessageAnswerer : public QObject {
public:
    MessageAnswerer()
    {
        auto* timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                ++answered;
                QTest::keyClick(box, Qt::Key_Return);
            }
        });
        timer->start(10);
    }
    int answered = 0;
};

// In the encoder, after a menu choice made from the keyboard, or the message
// a choice brings up, the next key typed still reaches the value box: the
// focus does not stay behind on the menu bar, which shows none.
TEST_F(Keyboard, AfterAMenuChoiceOrItsMessageTheKeysReachTheValueBoxAgain)
{
    const struct {
        const char* what;
        bool lone_alt; // else F10
        int downs;     // in the Help menu, from its first item
        bool message;
    } cases[] = {
        {"F10, \"---\"", false, 1, false},
        {"lone Alt, \"---\"", true, 1, false},
        {"F10, Visit My Website with no browser", false, 0, true},
        {"lone Alt, Visit My Website with no browser", true, 0, true},
    };
    control<QAction>(&form, "mnuToggle")->trigger();
    auto* value = control<QLineEdit>(&form, "VtoC_txt");
    testing::WebsiteCatcher no_browser(testing::WebsiteCatcher::Refuses);
    for (const auto& c : cases) {
        value->setFocus();
        value->setText("47");
        MessageAnswerer answerer;
        if (c.lone_alt) {
            QTest::keyPress(focused(), Qt::Key_Alt, Qt::AltModifier);
            QTest::keyRelease(focused(), Qt::Key_Alt, Qt::NoModifier);
            press(Qt::Key_Right);
            press(Qt::Key_Down); // opens Help
        } else {
            press(Qt::Key_F10);
            press(Qt::Key_Right); // opens Help
        }
        ASSERT_TRUE(control<QMenu>(&form, "Help1")->isVisible()) << c.what;
        for (int i = 0; i < c.downs; ++i)
            press(Qt::Key_Down);
        press(Qt::Key_Return);
        EXPECT_EQ(answerer.answered, c.message ? 1 : 0) << c.what;
        QCoreApplication::processEvents();
        QTest::keyClicks(focused(), "1");
        EXPECT_EQ(value->text(), "471") << c.what;
        EXPECT_EQ(focused_control(), "VtoC_txt") << c.what;
    }
}

// Type a value, open About, Tab to its link, Enter: the website's message;
// Enter closes it and Escape the About window; a digit typed then lands in
// the value box.
TEST_F(Keyboard, TheWebsiteMessageFromAboutHandsTheKeysBackToAboutThenToTheValueBox)
{
    control<QAction>(&form, "mnuToggle")->trigger();
    QTest::keyClicks(focused(), "47");
    testing::WebsiteCatcher no_browser(testing::WebsiteCatcher::Refuses);
    MessageAnswerer answerer;
    press(Qt::Key_F10);
    press(Qt::Key_Right);
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    ASSERT_EQ(control<QMenu>(&form, "Help1")->activeAction(), control<QAction>(&form, "AboutVellisk1"));
    press(Qt::Key_Return);
    ASSERT_TRUE(about.isVisible());
    EXPECT_EQ(focused_control(), "Button1");
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    ASSERT_EQ(focused_control(), "Label5");
    press(Qt::Key_Return);
    EXPECT_EQ(answerer.answered, 1);
    EXPECT_EQ(focused_control(), "Label5");
    press(Qt::Key_Escape);
    EXPECT_TRUE(about.isHidden());
    QTest::keyClicks(focused(), "1");
    EXPECT_EQ(control<QLineEdit>(&form, "VtoC_txt")->text(), "471");
}

} // namespace
} // namespace vellisk
