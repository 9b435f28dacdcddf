// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "encoder/vtoc_layout.h"
#include "encoder/vtoc_panel.h"
#include "form_base/shape.h"
#include "model/colour_table.h"
#include "model/window_look.h"
#include "support/gui_support.h"

// Readable failures: QColor is found by argument lookup in the global namespace.
void PrintTo(const QColor& colour, std::ostream* out)
{
    *out << colour.name().toStdString();
}

namespace vellisk {
namespace {

using testing::CapturedBoxes;
using testing::pick;
using testing::pixel_at;

// Drives the encoder panel through its real widgets and checks what a user would see: band
// colours, labels, boxes and focus order. Expected colours are written as small row numbers, which
// colour_of and colours_of turn into the same QColor values the panel paints. The fixture holds
// one panel with its timer stopped, so a test types text, calls the tick by hand and then reads
// the result. The layout tests build a panel of their own, because they check the state before the
// first tick. Typing alone repaints no band; the tick has to follow.
constexpr int body = 12; // the colour entry that makes a band vanish

// Row 12 is caught before the table is indexed, since it stands for the resistor's own colour. Any
// other row must be one that colour_rows holds, as it is used directly as the index.
QColor colour_of(int row)
{
    return to_qcolor(row == body ? resistor_body : colour_rows[std::size_t(row)].display);
}

// Keeps the order of the rows, so the result compares element by element with bands(): {4, 7, 2}
// means first band row 4, second row 7, multiplier row 2.
std::vector<QColor> colours_of(std::initializer_list<int> rows)
{
    std::vector<QColor> colours;
    for (int row : rows)
        colours.push_back(colour_of(row));
    return colours;
}

// The tolerance bands Sp4Bnd4 and Sp5Bnd5 are left out of both lists, because the tolerance list
// sets them and the tick leaves them as they are. Tests that care read them with band().
const char* const four_band[] = {"Sp4Bnd1", "Sp4Bnd2", "Sp4Bnd3"};
const char* const five_band[] = {"Sp5Bnd1", "Sp5Bnd2", "Sp5Bnd3", "Sp5Bnd4"};

// The encoder as the user sees it, found by its controls' names. Its own timer
// is stopped: the tests run the tick themselves.
class EncoderPanel : public testing::PanelTest<TVtoC> {
protected:
    void SetUp() override
    {
        // The timer runs from construction, so it is stopped before the base set-up; a tick of its
        // own could otherwise slip in between a test's typing and its checks.
        find<QTimer>("VtoC_tmr")->stop();
        PanelTest::SetUp();
    }

    QLineEdit* value_box() { return find<QLineEdit>("VtoC_txt"); }
    QString value() { return value_box()->text(); }
    QString abbreviation() { return find<QLabel>("vtocAbbv")->text(); }
    QString label(std::string_view name) { return find<QLabel>(name)->text(); }
    QColor band(std::string_view name) { return find<Shape>(name)->brushColor(); }

    // Takes an array of any length, so the same helper reads the three value bands of the 4-band
    // code and the four of the 5-band code.
    std::vector<QColor> bands(const auto& names)
    {
        std::vector<QColor> colours;
        for (const char* name : names)
            colours.push_back(band(name));
        return colours;
    }

    // Types into the value box as a user does, over whatever it held.
    void type(const QString& text)
    {
        value_box()->setFocus();
        // With everything selected, the first key replaces the old text instead of adding to it.
        value_box()->selectAll();
        // An empty string would send no key at all and leave the old text standing, so Delete
        // removes the selection instead.
        if (text.isEmpty())
            QTest::keyClick(value_box(), Qt::Key_Delete);
        else
            QTest::keyClicks(value_box(), text);
        // Catches a box that refuses or changes a key. A fatal assertion leaves just this helper,
        // so enter() still runs its tick and the calling test goes on after a failure here.
        ASSERT_EQ(value(), text);
    }

    void enter(const QString& text)
    {
        // The text must be in the box before the tick, which reads it from there. Tests that need
        // the state between the two steps call type() and the tick separately.
        type(text);
        panel.VtoC_tmrTimer();
    }

    void click(std::string_view button) { find<QPushButton>(button)->click(); }

    // Body colour on a band means it shows nothing. Tolerance bands and digit labels are not
    // looked at, since they outlive a blanking; callers check them where it matters.
    void expect_blank()
    {
        EXPECT_EQ(value(), "");
        EXPECT_EQ(abbreviation(), "");
        EXPECT_EQ(bands(four_band), colours_of({body, body, body}));
        EXPECT_EQ(bands(five_band), colours_of({body, body, body, body}));
    }
};

// ------------------------------------------------------------------ the tick

TEST_F(EncoderPanel, AWholeNumberPaintsBothCodesAndItsAbbreviation)
{
    // The multiplier row follows from the text length: less two for the 4-band code and less three
    // for the 5-band code. "4700" has four characters, giving rows 2 and 1, so 47 x 100 and 470 x
    // 10. Below zero it moves to the metals: "47" gives 470 x 0.1, gold, and "5" gives 500 x 0.01,
    // silver. A lone "0" is the exception and stays black throughout. Fourteen characters give 12,
    // past the colours, and 11, which is still silver.
    const struct Case {
        QString text;
        // The arrays behind these lists live as long as cases, because they are written inside its
        // own braces. A Case built elsewhere and handed around would be left pointing at a dead
        // array.
        std::initializer_list<int> four, five;
        const char* abbreviation;
        std::vector<const char*> digit_labels;
    } cases[] = {
        {"0", {0, 0, 0}, {0, 0, 0, 0}, "0 Ohms", {"0", "", ""}},
        {"5", {5, 0, gold_row}, {5, 0, 0, silver_row}, "5 Ohms", {"5", "", ""}},
        {"47", {4, 7, 0}, {4, 7, 0, gold_row}, "47 Ohms", {"4", "7", ""}},
        {"470", {4, 7, 1}, {4, 7, 0, 0}, "470 Ohms", {"4", "7", "0"}},
        {"4700", {4, 7, 2}, {4, 7, 0, 1}, "4 Kilo Ohms", {"4", "7", "0"}},
        // The length, not the value, chooses the multiplier.
        {"047", {0, 4, 1}, {0, 4, 7, 0}, "47 Ohms", {"0", "4", "7"}},
        {"00", {0, 0, 0}, {0, 0, 0, gold_row}, "0 Ohms", {"0", "0", ""}},
        {"999999999", {9, 9, 7}, {9, 9, 9, 6}, "1 Giga Ohms", {"9", "9", "9"}},
        {"2147483647", {2, 1, 8}, {2, 1, 4, 7}, "2 Giga Ohms", {"2", "1", "4"}},
        // Leading zeros past the colours: the multiplier band shows none.
        {"00000000000047", {0, 0, body}, {0, 0, 0, silver_row}, "47 Ohms", {"0", "0", "0"}},
        {"000000000000047", {0, 0, body}, {0, 0, 0, body}, "47 Ohms", {"0", "0", "0"}},
        {QString(60, '0') + "47", {0, 0, body}, {0, 0, 0, body}, "47 Ohms", {"0", "0", "0"}},
    };
    for (const Case& c : cases) {
        enter(c.text);
        // An accepted value stays in the box as typed, leading zeros included.
        EXPECT_EQ(value(), c.text);
        EXPECT_EQ(bands(four_band), colours_of(c.four)) << c.text.toStdString();
        EXPECT_EQ(bands(five_band), colours_of(c.five)) << c.text.toStdString();
        EXPECT_EQ(abbreviation(), c.abbreviation);
        // The labels show the first three characters typed, and a shorter text leaves the rest
        // empty: "47" gives "4", "7" and "".
        EXPECT_EQ(label("Vtoc_dlbl1"), c.digit_labels[0]);
        EXPECT_EQ(label("Vtoc_dlbl2"), c.digit_labels[1]);
        EXPECT_EQ(label("Vtoc_dlbl3"), c.digit_labels[2]);
    }
}

TEST_F(EncoderPanel, OtherTextIsWipedWithoutAWordAndTheNextTickBlanks)
{
    // The abbreviation is written before the text is judged as a whole number. So "-5" and " 5"
    // still change it although they are then wiped, while the other texts leave the one from
    // "4700".
    const struct Case {
        const char* text;
        const char* abbreviation; // after the wiping tick
    } cases[] = {
        {"2147483648", "4 Kilo Ohms"}, {"9999999998", "4 Kilo Ohms"}, {"4.7", "4 Kilo Ohms"},
        {"1e3", "4 Kilo Ohms"},        {"4,700", "4 Kilo Ohms"},      {"abc", "4 Kilo Ohms"},
        {"47 ", "4 Kilo Ohms"},        {"-5", "-5 Ohms"},             {" 5", "5 Ohms"},
    };
    CapturedBoxes boxes;
    // A tolerance is chosen once up front, so each round can show that neither the wipe nor the
    // blanking touches it.
    pick(find<QComboBox>("vtoc_tol"), "10% - Silver");
    for (const Case& c : cases) {
        // Each round starts from a painted value, so that bands left over from before the wipe can
        // be told from bands painted by it.
        enter("4700");
        enter(c.text);
        EXPECT_EQ(value(), "") << c.text;
        EXPECT_EQ(abbreviation(), c.abbreviation) << c.text;
        // The wiping tick leaves the old bands up; it is the next tick, finding an empty box, that
        // blanks them.
        EXPECT_EQ(bands(four_band), colours_of({4, 7, 2})) << c.text;

        panel.VtoC_tmrTimer();
        expect_blank();
        EXPECT_EQ(band("Sp4Bnd4"), colour_of(silver_row));
    }
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(EncoderPanel, ATooLargeValueBringsUpOneMessageThoughTicksRunWhileItShows)
{
    pick(find<QComboBox>("vtoc_tol"), "5% - Gold");
    // The size of the number decides, not the length of the text: "1e10" has just four characters
    // and still brings up the message, while 9999999998 in the test above is wiped without one.
    for (const char* text : {"9999999999", "10000000000", "1e10"}) {
        enter("4700");
        CapturedBoxes boxes;
        int nested_ticks = 0;
        // Runs while the message is up, in the middle of the tick that showed it. The box has to
        // be empty by then, or each nested tick would read the same large number and raise a
        // further message.
        boxes.on_box = [&] {
            EXPECT_EQ(value(), ""); // emptied before the box came up
            for (; nested_ticks < 3; ++nested_ticks)
                panel.VtoC_tmrTimer();
        };
        enter(text);
        ASSERT_EQ(boxes.boxes.size(), 1u) << text;
        EXPECT_EQ(boxes.boxes[0].kind, BoxKind::Message);
        EXPECT_EQ(boxes.boxes[0].text, "Cant Handle Such a Large Resistor! Blame Small Integers!");
        // Shows that the callback did run its ticks, without which the count of one message would
        // prove nothing.
        EXPECT_EQ(nested_ticks, 3);
        expect_blank();
        EXPECT_EQ(band("Sp4Bnd4"), colour_of(gold_row));
        EXPECT_EQ(band("Sp5Bnd5"), colour_of(gold_row));
    }
}

// The same with the panel's own timer, which Qt would hold back while the tick
// that shows the box is still running. A zero interval fires at every pass of
// the event loop, so no test time is spent waiting.
TEST_F(EncoderPanel, TheTimersOwnTicksGoOnWhileTheMessageShows)
{
    enter("4700");
    auto* timer = find<QTimer>("VtoC_tmr");
    // From here the timer runs the ticks, so the test types without calling the tick itself.
    timer->start(0);
    CapturedBoxes boxes;
    std::vector<QColor> behind_the_box;
    boxes.on_box = [&] {
        // The loop is turned from inside the running tick. If further timer ticks were held back
        // until that tick returned, the bands would still show 4, 7, 2 here.
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
        behind_the_box = bands(four_band);
    };
    type("1e10");
    // Stops as soon as the box has come up, and gives up after 20 passes so that a missing message
    // fails the test instead of hanging it.
    for (int i = 0; i < 20 && boxes.boxes.empty(); ++i)
        QCoreApplication::processEvents();
    // The timer is stopped before the checks, so they read a state that no longer moves.
    timer->stop();
    EXPECT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(behind_the_box, colours_of({body, body, body}));
    expect_blank();
}

TEST_F(EncoderPanel, AnEmptyBoxBlanksTheBandsButKeepsToleranceAndDigitLabels)
{
    pick(find<QComboBox>("vtoc_tol"), "1% - Brown");
    enter("4700");
    // Blanking clears the value bands and the abbreviation but not the digit labels, which go on
    // showing 4, 7 and 0 from the value before.
    enter("");
    expect_blank();
    EXPECT_EQ(band("Sp4Bnd4"), colour_of(1));
    EXPECT_EQ(band("Sp5Bnd5"), colour_of(1));
    EXPECT_EQ(label("Vtoc_dlbl1"), "4");
    EXPECT_EQ(label("Vtoc_dlbl2"), "7");
    EXPECT_EQ(label("Vtoc_dlbl3"), "0");
}

TEST_F(EncoderPanel, BandsLieOnTheirResistorsAsRendered)
{
    // The tolerance and value are set first so that every slot has a known colour to find in the
    // rendered panel.
    pick(find<QComboBox>("vtoc_tol"), "5% - Gold");
    enter("4700");
    // Slot middles: 4-band body at (136, 88), 5-band at (136, 176); slots 40 apart from x 152.
    const struct {
        QPoint at;
        int row;
    } expected[] = {
        {{160, 120}, 4}, {{200, 120}, 7}, {{240, 120}, 2}, {{280, 120}, body}, {{368, 120}, gold_row},
        {{160, 208}, 4}, {{200, 208}, 7}, {{240, 208}, 0}, {{280, 208}, 1},    {{368, 208}, gold_row},
    };
    // Reads the drawn pixel, not the brush, so a band hidden under another control or shifted from
    // its slot fails. A band is 17 by 65, so its middle is 8 right and 32 down: 152 + 8 = 160 and
    // 88 + 32 = 120. At (280, 120) the 4-band resistor has no band and the body shows through.
    for (const auto& e : expected)
        EXPECT_EQ(pixel_at(&panel, e.at), colour_of(e.row)) << e.at.x() << "," << e.at.y();
}

TEST_F(EncoderPanel, IdleTicksDoNotRepaint)
{
    for (const char* text : {"4700", ""}) {
        enter(text);
        testing::PaintCounter counter(&panel);
        // Repaints still pending from the typing and its tick are drained first and the count then
        // set to zero, so what is counted afterwards comes from the idle ticks.
        testing::flush_paints();
        counter.paints = 0;
        for (int i = 0; i < 10; ++i) {
            panel.VtoC_tmrTimer();
            // Flushed after each tick, since Qt merges several pending updates of a widget into
            // one paint.
            testing::flush_paints();
        }
        EXPECT_EQ(counter.paints, 0) << text;
        // The counter does see a tick that changes something.
        enter("47");
        testing::flush_paints();
        EXPECT_GT(counter.paints, 0) << text;
    }
}

// ------------------------------------------------------------------ tolerance

TEST_F(EncoderPanel, ToleranceItemsPaintBothSlotsAndOtherTextChangesNothing)
{
    auto* list = find<QComboBox>("vtoc_tol");
    EXPECT_EQ(list->currentText(), "Select");
    const struct {
        const char* item;
        int row;
    } cases[] = {
        {"1% - Brown", 1},          {"2% - Red", 2}, {"5% - Gold", gold_row}, {"10% - Silver", silver_row},
        {"20% - No Band", body}, // vanishes into the body
    };
    for (const auto& c : cases) {
        // Starts each case from brown, so that an item which paints nothing is caught by the brown
        // left behind.
        pick(list, "1% - Brown");
        pick(list, c.item);
        EXPECT_EQ(band("Sp4Bnd4"), colour_of(c.row)) << c.item;
        EXPECT_EQ(band("Sp5Bnd5"), colour_of(c.row)) << c.item;
    }
    pick(list, "2% - Red");
    // An item counts only when the text matches in full: silver with a trailing space leaves the
    // red band, as do the prompt "Select" and an empty text.
    for (const char* text : {"Select", "2% - red", "10% - Silver ", ""}) {
        list->setEditText(text);
        EXPECT_EQ(band("Sp4Bnd4"), colour_of(2)) << text;
    }
    // "Select" is starting text and not an item, and the texts set above were not added to the
    // list.
    EXPECT_EQ(list->count(), 5);
}

TEST_F(EncoderPanel, TypingOverTheToleranceCompletesToAnItemAndPaintsIt)
{
    QLineEdit* edit = find<QComboBox>("vtoc_tol")->lineEdit();
    edit->setFocus();
    edit->selectAll();
    // Two items begin with "1"; the completion settles on "1% - Brown", and the bands follow the
    // completed text, not the single key typed.
    QTest::keyClicks(edit, "1");
    EXPECT_EQ(edit->text(), "1% - Brown");
    EXPECT_EQ(band("Sp4Bnd4"), colour_of(1));
    EXPECT_EQ(band("Sp5Bnd5"), colour_of(1));
}

// --------------------------------------------------------- diagnostic labels

TEST_F(EncoderPanel, ClickingTheLeftLeadFlipsTheDiagnosticLabels)
{
    const char* diagnostics[] = {"Vtoc_dlbl1", "Vtoc_dlbl2", "Vtoc_dlbl3", "dES"};
    // Each pass checks the state and then clicks to flip it for the next. The left button shows
    // the labels, the right one hides them and the left shows them again, so either button works
    // and the loop ends with them showing.
    for (bool shown : {false, true, false}) {
        for (const char* name : diagnostics)
            EXPECT_EQ(find<QLabel>(name)->isHidden(), !shown) << name;
        QTest::mouseClick(find<Shape>("Shape1"), shown ? Qt::RightButton : Qt::LeftButton);
    }
    QTest::mouseClick(find<Shape>("Shape4"), Qt::LeftButton); // the 5-band lead does nothing
    for (const char* name : diagnostics)
        EXPECT_FALSE(find<QLabel>(name)->isHidden()) << name;

    // Each flips on its own, even while the panel is hidden.
    find<QLabel>("dES")->hide();
    panel.hide();
    panel.Shape1MouseUp();
    // isHidden reads the label's own flag, so it gives an answer while the whole panel is hidden;
    // isVisible would be false for each of them.
    EXPECT_TRUE(find<QLabel>("Vtoc_dlbl1")->isHidden());
    EXPECT_FALSE(find<QLabel>("dES")->isHidden());
}

// ------------------------------------------------------------------ lookups

TEST_F(EncoderPanel, LookupsShowTheNearestStandardValueAndLeaveTheBoxAsTyped)
{
    // The figure is the first three digits, filled up with zeros: "95" becomes 950. For 450 the
    // nearest E12 value is 470, giving 4700, while in E24 both 430 and 470 are 20 away and the
    // lower wins, giving 4300. For 950 the nearest is 1000, so 95 becomes 100. The ten-digit
    // number comes back as typed, although 123 is no E12 value.
    const struct {
        const char* text;
        const char* button;
        const char* figure;
        const char* result;
    } cases[] = {
        {"4500", "butE12S", "450", "4700"},
        {"4500", "butE24S", "450", "4300"},
        {"95", "butE12S", "950", "100"},
        {"5", "butE24S", "500", "5"},
        {"1234567890", "butE12S", "123", "1234567890"},
    };
    for (const auto& c : cases) {
        type(c.text);
        // Setting a line edit's text moves its cursor to the end, so a cursor still at 1 after the
        // click shows that the box was not rewritten.
        value_box()->setCursorPosition(1);
        click(c.button);
        EXPECT_EQ(find<QLineEdit>("txtNN")->text(), c.result) << c.text;
        EXPECT_EQ(label("dES"), c.figure);
        EXPECT_EQ(value(), c.text);
        EXPECT_EQ(value_box()->cursorPosition(), 1);
    }

    // An empty box looks nothing up.
    type("");
    click("butE24S");
    // Both outputs still show the last case of the table, so the click on an empty box neither
    // looked up nor cleared anything.
    EXPECT_EQ(find<QLineEdit>("txtNN")->text(), "1234567890");
    EXPECT_EQ(label("dES"), "123");
}

TEST_F(EncoderPanel, ALetterInTheFigureShowsTheErrorBoxAndChangesNeitherBox)
{
    type("4500");
    // Leaves 4700 in the result box, so the failed lookup that follows has something it could
    // wrongly change.
    click("butE12S");
    CapturedBoxes boxes;
    type("4a5");
    click("butE12S");
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].kind, BoxKind::Error);
    EXPECT_EQ(boxes.boxes[0].text, "'4a5' is not a valid integer value.");
    EXPECT_EQ(find<QLineEdit>("txtNN")->text(), "4700");
    EXPECT_EQ(value(), "4a5");
    // The figure label is set before the digits are converted, so it shows the bad text even
    // though the lookup then stops.
    EXPECT_EQ(label("dES"), "4a5");

    panel.VtoC_tmrTimer(); // the tick still wipes the letter
    EXPECT_EQ(value(), "");
}

TEST_F(EncoderPanel, CopyHandsTheLookupToTheNextTick)
{
    type("4500");
    click("butE12S");
    click("Button2");
    // The button changes just the text; the bands wait for the tick below.
    EXPECT_EQ(value(), "4700");
    panel.VtoC_tmrTimer();
    EXPECT_EQ(bands(four_band), colours_of({4, 7, 2}));
    EXPECT_EQ(abbreviation(), "4 Kilo Ohms");

    // A fresh panel has nothing to copy: the box empties and the tick blanks.
    TVtoC fresh;
    control<QTimer>(&fresh, "VtoC_tmr")->stop();
    control<QLineEdit>(&fresh, "VtoC_txt")->setText("470");
    control<QPushButton>(&fresh, "Button2")->click();
    // The result box starts empty and is copied as it is, so the 470 typed before is lost.
    EXPECT_EQ(control<QLineEdit>(&fresh, "VtoC_txt")->text(), "");
    fresh.VtoC_tmrTimer();
    EXPECT_EQ(control<Shape>(&fresh, "Sp4Bnd1")->brushColor(), colour_of(body));
}

// ------------------------------------------------------------ the panel itself

// Every control in the order the panel creates it.
const char* const creation_order[] = {
    "spBG", "Shape14", "Shape2", "Sp4Bnd4", "res_bgcolor", "Shape5", "Shape6", "Sp5Bnd5", "Shape12", "Shape13",
    "Label1", "Vtoc_dlbl1", "Vtoc_dlbl2", "Vtoc_dlbl3", "Label19", "Label18", "silver", "gold", "white", "grey",
    "violet", "blue", "green", "yellow", "red", "orange", "brown", "black", "Label6", "Label7", "Label8", "Label9",
    "Label10", "Label11", "Label12", "Label13", "Label14", "Label15", "Label16", "Label17", "Sp4Bnd2", "Sp4Bnd1",
    "Sp5Bnd3", "Sp5Bnd2", "Sp5Bnd1", "Label2", "Label3", "Shape1", "Shape4", "label4546", "vtocAbbv", "Tol",
    "Sp5Bnd4", "Sp4Bnd3", "Label4", "dES", "Label5", "VtoC_txt", "Button1", "vtoc_tol", "butE12S", "butE24S",
    "txtNN", "Button2", "VtoC_tmr",
};

// Names the three widget classes that the stacking test expects above the drawn controls.
// qobject_cast gives null for a different class, so labels, shapes and the timer count as not
// windowed.
bool windowed(const QObject* control)
{
    return qobject_cast<const QLineEdit*>(control) || qobject_cast<const QComboBox*>(control)
           || qobject_cast<const QPushButton*>(control);
}

TEST(EncoderPanelLayout, LaterControlsLieOverEarlierOnesWithTheWindowedOnTop)
{
    TVtoC panel;
    std::vector<std::string> expected;
    // Two passes over the creation order build the expected stack: drawn controls first, windowed
    // ones second, each group still in creation order.
    for (bool on_top : {false, true})
        for (const char* name : creation_order)
            if (name != std::string_view("VtoC_tmr") && windowed(control<QObject>(&panel, name)) == on_top)
                expected.push_back(name);
    std::vector<std::string> stacked;
    // Qt keeps sibling widgets in stacking order in children(), the last one on top. Children that
    // are no widgets, such as the timer, have no place in the stack and are skipped.
    for (QObject* child : panel.children())
        if (child->isWidgetType())
            stacked.push_back(child->objectName().toStdString());
    EXPECT_EQ(stacked, expected);

    std::vector<std::string_view> table;
    for (const ControlRow& row : vtoc_rows())
        table.push_back(row.name);
    // The row table itself must keep plain creation order, timer included; the lift of the
    // windowed controls happens when they are built.
    EXPECT_EQ(table, std::vector<std::string_view>(std::begin(creation_order), std::end(creation_order)));
}

TEST(EncoderPanelLayout, ResistorsAndLegendStandWhereTheyAreDrawn)
{
    TVtoC panel;
    // Neighbouring shapes share one pixel column, so that their black outlines fall together.
    // Shape2 starts at 112 and is 25 wide, so its last column is 136, where spBG begins. The
    // legend does the same: gold at 336 and silver at 360 are 24 apart and 25 wide.
    const struct {
        const char* name;
        QRect place;
    } cases[] = {
        {"spBG", {136, 88, 273, 65}},     {"Shape14", {136, 176, 273, 65}}, {"Shape2", {112, 80, 25, 81}},
        {"Sp4Bnd4", {360, 88, 17, 65}},   {"res_bgcolor", {408, 80, 25, 81}}, {"Shape5", {432, 112, 81, 17}},
        {"Shape6", {112, 168, 25, 81}},   {"Sp5Bnd5", {360, 176, 17, 65}},  {"Shape12", {408, 168, 25, 81}},
        {"Shape13", {432, 200, 81, 17}},  {"Sp4Bnd2", {192, 88, 17, 65}},   {"Sp4Bnd1", {152, 88, 17, 65}},
        {"Sp5Bnd3", {232, 176, 17, 65}},  {"Sp5Bnd2", {192, 176, 17, 65}},  {"Sp5Bnd1", {152, 176, 17, 65}},
        {"Shape1", {40, 112, 73, 17}},    {"Shape4", {40, 200, 73, 17}},    {"Sp5Bnd4", {272, 176, 17, 65}},
        {"Sp4Bnd3", {232, 88, 17, 65}},   {"black", {96, 280, 25, 65}},     {"gold", {336, 280, 25, 65}},
        {"silver", {360, 280, 25, 65}},   {"vtocAbbv", {80, 56, 97, 13}},   {"VtoC_txt", {48, 32, 89, 21}},
        {"vtoc_tol", {424, 40, 113, 21}}, {"txtNN", {288, 38, 81, 21}},     {"Button2", {289, 58, 113, 19}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(control<QWidget>(&panel, c.name)->geometry(), c.place) << c.name;
    const struct {
        const char* name;
        QPoint at;
        const char* text;
    } labels[] = {
        {"Label6", {104, 264}, "0"},    {"Label15", {320, 264}, "9"},      {"Label16", {344, 264}, "0.1"},
        {"Label17", {368, 264}, "0.01"}, {"Label18", {336, 344}, "Gold"}, {"Label19", {368, 344}, "Silver"},
    };
    for (const auto& l : labels) {
        EXPECT_EQ(control<QLabel>(&panel, l.name)->pos(), l.at) << l.name;
        EXPECT_EQ(control<QLabel>(&panel, l.name)->text(), l.text);
    }
    EXPECT_EQ(control<Shape>(&panel, "white")->brushColor(), QColor(Qt::white));
    EXPECT_EQ(control<Shape>(&panel, "gold")->brushColor(), QColor(190, 167, 60));
}

TEST(EncoderPanelLayout, StartsWithTheDesignTextsBlackBandsAndARunningTimer)
{
    TVtoC panel;
    EXPECT_EQ(panel.size(), QSize(553, 378));
    EXPECT_EQ(panel.palette().color(QPalette::Window), to_qcolor(panel_background));
    // No event loop runs in this test, so the timer cannot fire and the design text is still
    // there. The same holds for the black bands below.
    EXPECT_EQ(control<QLabel>(&panel, "vtocAbbv")->text(), "9999 Giga Ohms");
    EXPECT_EQ(control<QLineEdit>(&panel, "VtoC_txt")->text(), "");
    EXPECT_TRUE(control<QLineEdit>(&panel, "txtNN")->isReadOnly());
    EXPECT_EQ(control<QComboBox>(&panel, "vtoc_tol")->currentText(), "Select");
    for (const char* name : {"Vtoc_dlbl1", "Vtoc_dlbl2", "Vtoc_dlbl3", "dES"})
        EXPECT_TRUE(control<QLabel>(&panel, name)->isHidden()) << name;
    for (const char* name : {"Sp4Bnd1", "Sp4Bnd2", "Sp4Bnd3", "Sp5Bnd1", "Sp5Bnd2", "Sp5Bnd3", "Sp5Bnd4"})
        EXPECT_EQ(control<Shape>(&panel, name)->brushColor(), QColor(Qt::black)) << name;
    for (const char* name : {"Sp4Bnd4", "Sp5Bnd5"})
        EXPECT_EQ(control<Shape>(&panel, name)->brushColor(), to_qcolor(resistor_body)) << name;
    EXPECT_EQ(control<QLabel>(&panel, "Label2")->font().pixelSize(), 16);
    EXPECT_TRUE(control<QLabel>(&panel, "label4546")->font().underline());
    EXPECT_TRUE(control<QLabel>(&panel, "Label4")->font().underline());

    const QTimer* timer = control<QTimer>(&panel, "VtoC_tmr");
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 222);

    // Whatever the user pastes is kept for the tick to judge.
    const QString pasted(40000, '0');
    // A line edit cuts its text at 32767 characters by default, so 40000 zeros survive only where
    // that limit has been raised.
    control<QLineEdit>(&panel, "VtoC_txt")->setText(pasted);
    EXPECT_EQ(control<QLineEdit>(&panel, "VtoC_txt")->text(), pasted);
}

TEST(EncoderPanelLayout, TabRunsFromTheValueBoxThroughTheLookup)
{
    TVtoC panel;
    panel.show();
    // Focus moves among visible widgets, so the walk waits until the window is on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    // Eight steps cover the seven stops and the return to the first, which shows that the chain
    // closes. The read-only result box is a stop too.
    EXPECT_EQ(testing::tab_walk(control<QLineEdit>(&panel, "VtoC_txt"), 8), QStringList({"VtoC_txt", "Button1", "vtoc_tol", "butE12S", "butE24S", "txtNN", "Button2",
                                  "VtoC_txt"}));
}

TEST(EncoderPanelDeathTest, ExitEndsTheProcessWithCodeZero)
{
    // The threadsafe style runs the test binary afresh for the child process. A plain fork would
    // carry over just the calling thread, which a Qt program with further threads may not survive.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            TVtoC panel;
            control<QPushButton>(&panel, "Button1")->click();
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace vellisk
