// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QToolTip>
#include <QHelpEvent>
#include <functional>
#include <gtest/gtest.h>

#include "about/about_window.h"
#include "app/main_form.h"
#include "app/windows.h"
#include "decoder/ctov_panel.h"
#include "encoder/vtoc_panel.h"
#include "form_base/shape.h"
#include "support/gui_support.h"
#include "support/website_catcher.h"

// What a screen reader gets, read back through Qt Accessibility as one would.
namespace vellisk {
namespace {

// Reads names, roles, descriptions and tree positions of the main form and the About window from
// Qt's accessibility interfaces, and compares them with the words a listener should get. An object
// without an interface throws at once, so the tests use the result without a null check. The
// fixture builds both windows anew for each test and publishes them through the globals MainForm
// and frmAbout. The panels' timer handlers are called directly, so results are there without
// waiting for a tick.
QAccessibleInterface* iface(QObject* object)
{
    QAccessibleInterface* found = QAccessible::queryAccessibleInterface(object);
    if (!found)
        throw std::logic_error("no accessible interface");
    return found;
}

QString name_of(QObject* object) { return iface(object)->text(QAccessible::Name); }

// Everything reachable from `root` in the accessible tree.
void walk(QAccessibleInterface* root, QList<QAccessibleInterface*>& out)
{
    // The root itself is listed first, then each child's subtree in order. A child index may yield
    // no interface, and is then passed over.
    out.push_back(root);
    for (int i = 0; i < root->childCount(); ++i)
        if (QAccessibleInterface* child = root->child(i))
            walk(child, out);
}

class Accessibility : public ::testing::Test {
protected:
    // GoogleTest calls this after the members below are constructed, so the globals point at
    // complete windows before a test body runs.
    void SetUp() override
    {
        MainForm = &form;
        frmAbout = &about;
        decoder = control<TCtoV>(&form, "CtoV");
        encoder = form.encoder();
    }
    // The globals are cleared while the windows still exist; the members are destroyed only
    // afterwards, so no pointer to a dead window is left for the next test.
    void TearDown() override
    {
        MainForm = nullptr;
        frmAbout = nullptr;
    }

    // Runs the timer handler by hand right after the text is set, so the bands already match the
    // new value when the caller looks at them.
    void type_value(const char* text)
    {
        control<QLineEdit>(encoder, "VtoC_txt")->setText(QString::fromLatin1(text));
        encoder->VtoC_tmrTimer();
    }

    TMainForm form;
    TfrmAbout about;
    // Both panels belong to the form and are only borrowed here; they are valid as long as the
    // form member is.
    TCtoV* decoder = nullptr;
    TVtoC* encoder = nullptr;
};

// After a user's picks or typing, each slot and drawing says what it shows, in
// words a voice reads right; the tooltip keeps the signs.
TEST_F(Accessibility, SlotsAndDrawingsReadTheirColoursAndMeanings)
{
    const auto pick_on_decoder = [this](const char* list, const char* item) {
        testing::pick(control<QComboBox>(decoder, list), QString::fromLatin1(item));
    };
    QWidget* const on_decoder = decoder;
    QWidget* const on_encoder = encoder;
    struct Expected {
        const char* shape;
        const char* name;
        const char* description = nullptr; // not checked
        const char* tooltip = nullptr;     // the same as the name
    };
    // The cases are steps on one form, not independent rows: each act starts from the state the
    // one before it left, so their order matters and a case cannot be moved or removed alone.
    struct Case {
        const char* what;
        std::function<void()> act;
        QWidget* panel;
        std::vector<Expected> expected;
    };
    const std::vector<Case> cases{
        // Every list still names no colour: the black bands are no choice.
        {"decoder at start", [] {}, on_decoder,
         {{"sh_bnd1", "Band 1: not chosen", "Band 1 is not chosen."},
          {"sh_bndMulti", "Multiplier: not chosen", "Multiplier is not chosen."},
          {"sh_bndTol", "Tolerance: not chosen", "Tolerance is not chosen."},
          {"Shape3", "4-band code: not chosen, not chosen, not chosen, not chosen"}}},
        {"decoder with two bands and the multiplier on its start text",
         [&] {
             // Only the two digits are picked, so the multiplier must still read as not chosen,
             // both in its own slot and in the drawing of the whole code.
             pick_on_decoder("cbox_bnd1", "4 - Yellow");
             pick_on_decoder("cbox_bnd2", "7 - Violet");
         },
         on_decoder,
         {{"sh_bnd1", "Band 1: yellow (digit 4)", "Band 1 is yellow, digit 4.", "Band 1: yellow (4)"},
          {"sh_bndMulti", "Multiplier: not chosen"},
          {"Shape3", "4-band code: yellow, violet, not chosen, not chosen"}}},
        {"decoder picks",
         [&] {
             // The same multiplier has two forms: "times 10 million" in the name, which is spoken,
             // and × 10000000 in the tooltip, which is seen.
             pick_on_decoder("cbox_multi", "7 - Violet");
             pick_on_decoder("cbox_tol", "5% - Gold");
         },
         on_decoder,
         {{"sh_bnd2", "Band 2: violet (digit 7)", "Band 2 is violet, digit 7.", "Band 2: violet (7)"},
          {"sh_bndMulti", "Multiplier: violet (times 10 million)", "Multiplier is violet, times 10 million.",
           "Multiplier: violet (\u00d7 10000000)"},
          {"sh_bndTol", "Tolerance: gold (plus or minus 5 percent)", "Tolerance is gold, plus or minus 5 percent.",
           "Tolerance: gold (\u00b1 5 %)"},
          {"Shape3", "4-band code: yellow, violet, violet, gold"}}},
        {"decoder band 2 edited to a lone digit, which names no colour",
         [&] { control<QComboBox>(decoder, "cbox_bnd2")->setEditText(QStringLiteral("7")); },
         on_decoder,
         {{"sh_bnd2", "Band 2: not chosen"}, {"Shape3", "4-band code: yellow, not chosen, violet, gold"}}},
        {"decoder in 5-band mode with no tolerance band",
         [&] {
             // The box is ticked first, since the third band and the five part drawing belong to
             // this mode. Band 2 is picked anew because the case before left it as a lone digit;
             // band 1 is still yellow from the second case.
             control<QCheckBox>(decoder, "chk_5band")->setChecked(true);
             pick_on_decoder("cbox_bnd2", "7 - Violet");
             pick_on_decoder("cbox_bnd3", "1 - Brown");
             pick_on_decoder("cbox_multi", "0.1 - Gold");
             pick_on_decoder("cbox_tol", "20% - No Band");
         },
         on_decoder,
         {{"sh_bnd3", "Band 3: brown (digit 1)", "Band 3 is brown, digit 1.", "Band 3: brown (1)"},
          {"sh_bndMulti", "Multiplier: gold (times 0.1)", "Multiplier is gold, times 0.1.", "Multiplier: gold (\u00d7 0.1)"},
          {"sh_bndTol", "Tolerance: no band (plus or minus 20 percent)",
           "Tolerance is no band, plus or minus 20 percent.", "Tolerance: no band (\u00b1 20 %)"},
          {"Shape3", "5-band code: yellow, violet, brown, gold, no band"}}},
        {"encoder value 4700 with silver tolerance",
         [&] {
             // 4700 is 47 × 100 in four bands, so the third slot is the red multiplier. In five
             // bands it is 470 × 10, so the third slot is the digit black and the fourth the brown
             // multiplier.
             type_value("4700");
             testing::pick(control<QComboBox>(encoder, "vtoc_tol"), QStringLiteral("10% - Silver"));
         },
         on_encoder,
         {{"Sp4Bnd1", "Band 1: yellow (digit 4)", "Band 1 is yellow, digit 4.", "Band 1: yellow (4)"},
          {"Sp4Bnd3", "Multiplier: red (times 100)", "Multiplier is red, times 100.", "Multiplier: red (\u00d7 100)"},
          {"Sp4Bnd4", "Tolerance: silver (plus or minus 10 percent)", "Tolerance is silver, plus or minus 10 percent.",
           "Tolerance: silver (\u00b1 10 %)"},
          {"Sp5Bnd3", "Band 3: black (digit 0)", "Band 3 is black, digit 0.", "Band 3: black (0)"},
          {"Sp5Bnd4", "Multiplier: brown (times 10)", "Multiplier is brown, times 10.", "Multiplier: brown (\u00d7 10)"},
          {"spBG", "4-band code: yellow, violet, red, silver"},
          {"Shape14", "5-band code: yellow, violet, black, brown, silver"}}},
        {"encoder emptied, its tolerance list back on its start text",
         [&] {
             // With no value the digit and multiplier slots read as empty. The tolerance comes
             // from its list, not from the value, so it reads as not chosen once the list is back
             // on a text that names no colour.
             type_value("");
             control<QComboBox>(encoder, "vtoc_tol")->setEditText(QStringLiteral("Select"));
         },
         on_encoder,
         {{"Sp4Bnd1", "Band 1: empty", "Band 1 is empty, no band."},
          {"Sp5Bnd4", "Multiplier: empty", "Multiplier is empty, no band."},
          {"Sp5Bnd5", "Tolerance: not chosen", "Tolerance is not chosen."},
          {"spBG", "4-band code: empty, empty, empty, not chosen"}}},
    };
    for (const Case& c : cases) {
        c.act();
        for (const Expected& e : c.expected) {
            // Adds the case and the shape to the message of a failure in this block, as the same
            // lines run for many shapes.
            SCOPED_TRACE(std::string(c.what) + " " + e.shape);
            QWidget* widget = control<Shape>(c.panel, e.shape);
            QAccessibleInterface* i = iface(widget);
            EXPECT_EQ(i->role(), QAccessible::Graphic);
            EXPECT_EQ(i->text(QAccessible::Name), QString::fromUtf8(e.name));
            if (e.description) {
                EXPECT_EQ(i->text(QAccessible::Description), QString::fromUtf8(e.description));
            }
            // A row without a tooltip of its own still checks one: it must then equal the spoken
            // name.
            EXPECT_EQ(widget->toolTip(), QString::fromUtf8(e.tooltip ? e.tooltip : e.name));
        }
    }
}

// A swatch carries two wordings of one meaning, signs in the tooltip and words for the voice. Both
// panels name their swatches alike, so each lookup is made within one panel.
TEST_F(Accessibility, LegendSwatchesSayTheirColourDigitAndMultiplierOnBothPanels)
{
    // Hovering shows the words: the same the screen reader gets.
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    auto* violet = control<Shape>(decoder, "violet");
    // The tooltip event is made by hand with the same point in local and global coordinates, so
    // the test needs neither a real mouse nor the hover delay.
    QHelpEvent hover(QEvent::ToolTip, QPoint(3, 3), violet->mapToGlobal(QPoint(3, 3)));
    QApplication::sendEvent(violet, &hover);
    EXPECT_EQ(QToolTip::text(), QString::fromUtf8("Violet: digit 7, multiplier \u00d7 10000000"));
    EXPECT_EQ(name_of(violet), "Violet: digit 7, multiplier times 10 million");
    // The tooltip is shared by the whole application, so it is put away before the test goes on.
    QToolTip::hideText();

    for (QWidget* panel : {static_cast<QWidget*>(decoder), static_cast<QWidget*>(encoder)}) {
        EXPECT_EQ(control<Shape>(panel, "yellow")->toolTip(), QString::fromUtf8("Yellow: digit 4, multiplier \u00d7 10000"));
        EXPECT_EQ(name_of(control<Shape>(panel, "gold")), "Gold: multiplier times 0.1, tolerance plus or minus 5 percent");
        // For a swatch the description repeats the name, unlike a slot, whose description is a
        // sentence of its own.
        EXPECT_EQ(iface(control<Shape>(panel, "gold"))->text(QAccessible::Description),
                  name_of(control<Shape>(panel, "gold")));
    }
}

// Every list, edit box, button and check box says its purpose; a list's or a
// box's contents are no name.
TEST_F(Accessibility, EveryInteractiveControlHasANameThatIsNotItsContents)
{
    // The lists and edit boxes are filled first: an empty box would differ from its name in any
    // case, and the comparison below would prove little.
    testing::pick(control<QComboBox>(decoder, "cbox_bnd1"), QStringLiteral("4 - Yellow"));
    type_value("4700");
    decoder->tmr_c2v_calcTimer();
    control<QLineEdit>(encoder, "txtNN")->setText(QStringLiteral("4700"));

    const QList<QWidget*> roots{decoder, encoder, &about};
    for (QWidget* root : roots) {
        for (QWidget* widget : root->findChildren<QWidget*>()) {
            const bool holds_text = qobject_cast<QComboBox*>(widget) || qobject_cast<QLineEdit*>(widget);
            // QAbstractButton covers push buttons and check boxes alike. Labels, shapes and
            // containers are passed over here.
            if (!holds_text && !qobject_cast<QAbstractButton*>(widget))
                continue;
            const QString name = name_of(widget);
            const std::string id = widget->objectName().toStdString();
            EXPECT_FALSE(name.trimmed().isEmpty()) << id;
            if (auto* list = qobject_cast<QComboBox*>(widget)) {
                EXPECT_NE(name, list->currentText()) << id;
                EXPECT_EQ(iface(widget)->role(), QAccessible::ComboBox) << id;
                // The chosen item is still reported, but as the value, so a listener gets purpose
                // and contents separately.
                EXPECT_EQ(iface(widget)->text(QAccessible::Value), list->currentText()) << id;
            }
            if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
                EXPECT_NE(name, edit->text()) << id;
            }
        }
    }
    EXPECT_EQ(name_of(control<QComboBox>(decoder, "cbox_multi")), "Multiplier");
    EXPECT_EQ(name_of(control<QLineEdit>(decoder, "txt_val_c2v")), "Value in ohms");
    EXPECT_EQ(name_of(control<QLineEdit>(encoder, "VtoC_txt")), "Enter value");
    EXPECT_EQ(name_of(control<QLineEdit>(encoder, "txtNN")), "Nearest standard value");
    EXPECT_EQ(name_of(control<QLineEdit>(&about, "Edit1")), "Website");
    // The buddy link is what ties a label to its field in Qt, and the field can take its
    // accessible name from it.
    EXPECT_EQ(control<QLabel>(decoder, "Label4")->buddy(), control<QComboBox>(decoder, "cbox_multi"));
}

// Leads, caps, bodies as pieces, connector lines and rules say nothing; the
// slots, drawings and swatches all reach the tree.
TEST_F(Accessibility, DecorationStaysOutOfTheTree)
{
    // Both windows go into one list, so a shape counts as reached whichever of them it belongs to.
    QList<QAccessibleInterface*> tree;
    walk(iface(&form), tree);
    walk(iface(&about), tree);
    QSet<QObject*> reached;
    for (QAccessibleInterface* i : tree)
        reached.insert(i->object());

    int spoken = 0;
    QList<Shape*> shapes = form.findChildren<Shape*>();
    shapes += about.findChildren<Shape*>();
    for (Shape* shape : shapes) {
        const bool says_something = !shape->accessibleName().isEmpty();
        // The rule works both ways: a shape with an accessible name must be in the tree and one
        // without must not. Giving a decorative shape a name therefore fails the count below.
        EXPECT_EQ(reached.contains(shape), says_something) << shape->objectName().toStdString();
        spoken += says_something;
    }
    // Decoder: 5 slots, the drawing, 12 swatches; encoder: 9 slots, 2 drawings, 12 swatches.
    EXPECT_EQ(spoken, 18 + 23);
    // An ordinary control must still be found, so leaving out decoration cannot take the working
    // parts with it.
    EXPECT_TRUE(reached.contains(control<QComboBox>(decoder, "cbox_tol")));
    // The About window's bevel and its empty label are decoration too; its pictures are not.
    EXPECT_FALSE(reached.contains(control<QWidget>(&about, "Bevel1")));
    EXPECT_FALSE(reached.contains(control<QWidget>(&about, "lbl_RVer")));
    EXPECT_TRUE(reached.contains(control<QWidget>(&about, "Image2")));
}

// What a screen reader hears follows the widgets' own texts and names, and
// Qt tells it of each change (seen over AT-SPI by tests/atspi/run_dump.sh). Idle
// ticks must therefore change, and repaint, nothing at all.
TEST_F(Accessibility, IdleTicksRenameAndRepaintNothing)
{
    // A chosen band, a multiplier and a typed value give both timer handlers something to work
    // out, so a tick that wrote its results again without need would have texts to disturb.
    testing::pick(control<QComboBox>(decoder, "cbox_bnd1"), QStringLiteral("4 - Yellow"));
    testing::pick(control<QComboBox>(decoder, "cbox_multi"), QStringLiteral("2 - Red"));
    type_value("4700");
    decoder->tmr_c2v_calcTimer();
    // Work left over from the picks is delivered before the snapshot and the paint count begin, or
    // it would be blamed on the ticks.
    QApplication::processEvents();

    // Joins the texts of each widget into one line. The lists are compared by position, so a
    // widget added or removed by a tick shows up as a difference too.
    const auto snapshot = [this] {
        QStringList seen;
        for (QWidget* widget : form.findChildren<QWidget*>())
            seen << widget->accessibleName() + "|" + widget->accessibleDescription() + "|" + widget->toolTip() + "|"
                        + iface(widget)->text(QAccessible::Name) + "|" + iface(widget)->text(QAccessible::Value);
        return seen;
    };
    const QStringList before = snapshot();
    testing::PaintCounter paints(&form);
    for (int i = 0; i < 3; ++i) {
        decoder->tmr_c2v_calcTimer();
        encoder->VtoC_tmrTimer();
    }
    // Repaints asked for with update() arrive only through the event loop, so it must run before
    // the count is read.
    QApplication::processEvents();
    EXPECT_EQ(paints.paints, 0);
    EXPECT_EQ(snapshot(), before);
}

TEST_F(Accessibility, AboutIsADialogWithNamedPicturesAndAKeyboardLink)
{
    // Created before the link is used, so that the addresses it opens are recorded here and can be
    // counted at the end.
    testing::WebsiteCatcher browser;
    EXPECT_EQ(iface(&about)->role(), QAccessible::Dialog);
    EXPECT_EQ(name_of(control<QLabel>(&about, "Image1")), "Vellisk icon");
    EXPECT_EQ(name_of(control<QLabel>(&about, "Image2")), "Portrait of the author");

    auto* link = control<QLabel>(&about, "Label5");
    QAccessibleInterface* link_iface = iface(link);
    EXPECT_EQ(link_iface->role(), QAccessible::Link);
    EXPECT_EQ(link_iface->text(QAccessible::Name), link->text());

    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    // Tab order and focus need an active window; being shown is not enough.
    about.activateWindow();
    // Four names are asked for although there are three stops, so that the return to Button1 shows
    // the ring is closed.
    EXPECT_EQ(testing::tab_walk(control<QPushButton>(&about, "Button1"), 4),
              QStringList({"Button1", "Edit1", "Label5", "Button1"}));
    // The link keeps its place with the focus (its frame: about_window_test).
    const QRect designed = link->geometry();
    link->setFocus();
    EXPECT_EQ(link->geometry(), designed);
    // Return, Space and a screen reader's press must each open the website once. The three equal
    // entries expected below also rule out a key that opens it twice.
    QTest::keyClick(link, Qt::Key_Return);
    QTest::keyClick(link, Qt::Key_Space);
    link_iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(browser.opened, QList<QUrl>(3, testing::WebsiteCatcher::website()));
    about.hide();
}

// "---" tells a listener nothing: the item is read by what it does, shows
// as designed, and a reader's press chooses it; arrowed to, it has the focus.
// (What Qt then reports is heard over AT-SPI: tests/atspi/speech_test.py.)
TEST_F(Accessibility, TheDashesItemIsReadByWhatItDoes)
{
    auto* help = control<QMenu>(&form, "Help1");
    QAccessibleInterface* menu = iface(help);
    QStringList names;
    for (int i = 0; i < menu->childCount(); ++i)
        names << menu->child(i)->text(QAccessible::Name);
    EXPECT_EQ(names, QStringList({"Visit My Website", "Show or hide band digits", "About Vellisk"}));

    auto* dashes = control<QAction>(&form, "N1");
    EXPECT_EQ(dashes->text(), "---");
    QAccessibleInterface* item = menu->child(1);
    // The interface stands for the QAction itself, and the steps from menu to item and back must
    // agree: child 1 has the menu as parent and index 1 in it.
    EXPECT_EQ(item->object(), dashes);
    EXPECT_EQ(item->role(), QAccessible::MenuItem);
    EXPECT_FALSE(item->text(QAccessible::Description).isEmpty());
    EXPECT_EQ(item->parent()->object(), help);
    EXPECT_EQ(menu->indexOfChild(item), 1);

    form.show();
    help->popup(QPoint(0, 0));
    // Makes the item current as arrowing to it would. The focused state comes from the menu's
    // active action, as menu items are not widgets with a focus of their own.
    help->setActiveAction(dashes);
    EXPECT_TRUE(item->state().focused);
    EXPECT_FALSE(item->state().invisible);
    // An item's rectangle is in screen coordinates, so it is mapped back into the menu before it
    // is compared with the place where the action is drawn.
    EXPECT_EQ(help->mapFromGlobal(item->rect().center()), help->actionGeometry(dashes).center());
    help->hide();
    EXPECT_TRUE(item->state().invisible);

    // isHidden looks at the label's own flag, not at whether it can be seen, so it works whatever
    // the state of the window around it.
    auto* digit = control<QLabel>(decoder, "temp");
    ASSERT_TRUE(digit->isHidden());
    item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(digit->isHidden());
}

// A list's items are in the tree, under the list, which its drop-down list
// of them is named after. (That the one arrowed to is reported is heard over
// AT-SPI: tests/atspi/speech_test.py.)
TEST_F(Accessibility, AListsItemsAreInTheTreeUnderIt)
{
    auto* list = control<QComboBox>(decoder, "cbox_bnd1");
    QAccessibleInterface* combo = iface(list);
    // An editable list has two children, the item list and the edit box. This is an ASSERT because
    // both are fetched by index below.
    ASSERT_EQ(combo->childCount(), 2);
    QAccessibleInterface* items = combo->child(0);
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->role(), QAccessible::List);
    EXPECT_EQ(items->text(QAccessible::Name), "Band 1");
    EXPECT_EQ(items->parent()->object(), list);
    EXPECT_EQ(combo->indexOfChild(items), 0);
    EXPECT_EQ(combo->child(1)->object(), list->lineEdit());
    EXPECT_EQ(combo->indexOfChild(combo->child(1)), 1);
    QStringList names;
    for (int i = 0; i < items->childCount(); ++i)
        names << items->child(i)->text(QAccessible::Name);
    EXPECT_EQ(names.size(), 10);
    // value() gives an empty string for an index out of range, so a short list fails the
    // comparison instead of stopping the program.
    EXPECT_EQ(names.value(0), "0 - Black");
    EXPECT_EQ(names.value(9), "9 - White");

    // Opened before any reader asked: named as it first shows.
    auto* other = control<QComboBox>(decoder, "cbox_multi");
    form.show();
    // This list has not been asked for an interface in this test, so the name must come from
    // opening it and not from an earlier query.
    other->showPopup();
    EXPECT_EQ(other->view()->accessibleName(), "Multiplier");
    other->hidePopup();
}

// What shows with signs is read in words: "+/- 20 %" would be read "plus
// slash twenty percent".
TEST_F(Accessibility, SignsAreReadAsWords)
{
    auto* note = control<QLabel>(decoder, "lbl_toltemp");
    // The visible text must keep its signs: only the accessible name is put into words, so the two
    // are checked side by side.
    EXPECT_EQ(note->text(), "Resistors with no tolerance band, have a default tolerance of +/- 20 %.");
    EXPECT_EQ(name_of(note), "Resistors with no tolerance band, have a default tolerance of plus or minus 20 percent.");
    auto* tolerance = control<QLabel>(decoder, "lbl_tol");
    // Before a pick the label reads as a bare percentage; the plus or minus comes in with a chosen
    // tolerance, as the loop below shows.
    EXPECT_EQ(name_of(tolerance), "20 percent");
    const std::pair<const char*, const char*> picks[] = {
        {"5% - Gold", "plus or minus 5 percent"},
        {"20% - No Band", "plus or minus 20 percent"},
        {"1% - Brown", "plus or minus 1 percent"},
    };
    for (const auto& [item, spoken] : picks) {
        testing::pick(control<QComboBox>(decoder, "cbox_tol"), QString::fromLatin1(item));
        EXPECT_TRUE(tolerance->text().startsWith("+/- ")) << item;
        EXPECT_EQ(name_of(tolerance), spoken) << item;
    }
    // Object names repeat between windows: this Label5 is the decoder's, not the link of that name
    // in the About window.
    EXPECT_EQ(name_of(control<QLabel>(decoder, "Label5")), "Tolerance percent");
}

TEST_F(Accessibility, TheBlankMenuGapIsHidden)
{
    QAccessibleInterface* bar = iface(form.menuBar());
    QStringList items;
    for (int i = 0; i < bar->childCount(); ++i) {
        QAccessibleInterface* item = bar->child(i);
        // Anything in the bar that is not a menu item must have no role and be invisible, so a
        // reader skips the gap while its place in the child order stays.
        if (item->role() == QAccessible::MenuItem)
            items << item->text(QAccessible::Name);
        else
            EXPECT_TRUE(item->role() == QAccessible::NoRole && item->state().invisible) << i;
    }
    EXPECT_EQ(items, QStringList({"File", "Help", "----> Load Value to Colour Converter <----"}));
}

} // namespace
} // namespace vellisk
