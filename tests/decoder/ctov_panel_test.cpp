// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "decoder/ctov_panel.h"
#include "form_base/shape.h"
#include "model/colour_table.h"
#include "model/window_look.h"
#include "support/gui_support.h"

namespace vellisk {
namespace {

using testing::CapturedBoxes;
using testing::pick;
using testing::pixel_at;

// The decoder as the user sees it: a shown panel, found by its controls' names.
class DecoderPanel : public testing::PanelTest<TCtoV> {
protected:
    QComboBox* list(std::string_view name) { return find<QComboBox>(name); }
    QColor band(std::string_view name) { return find<Shape>(name)->brushColor(); }
    QString text_of(std::string_view name) { return find<QLineEdit>(name)->text(); }

    // Types as a user does over a list whose whole text is selected.
    void type_over(std::string_view name, const QString& keys)
    {
        // The selection makes the first key replace the old text instead of joining it, and real
        // key events let completion act as it does for a user.
        QLineEdit* edit = list(name)->lineEdit();
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, keys);
    }
};

// The row number doubles as the digit for rows 0 to 9, so a band showing 7 is compared with row 7.
// The gold and silver rows go through the same lookup.
QColor colour_of(int row) { return to_qcolor(colour_rows[std::size_t(row)].display); }

TEST_F(DecoderPanel, PickedBandsReadAsAResistanceAtTheNextTick)
{
    // Two or three bands go with the mode. For the first case, digits 4 and 7 make 47, and 47
    // times 100 gives 4,700.00, shortened to 4.7 Kilo Ohms.
    struct Case {
        bool five_band;
        std::vector<const char*> bands;
        const char* multiplier;
        const char* value;
        const char* abbreviation;
    } cases[] = {
        {false, {"4 - Yellow", "7 - Violet"}, "2 - Red", "4,700.00", "4.7 Kilo Ohms"},
        {false, {"4 - Yellow", "7 - Violet"}, "0.1 - Gold", "4.70", "4.7 Ohms"},
        {false, {"1 - Brown", "0 - Black"}, "0.01 - Silver", "0.10", "0.1 Ohms"},
        {false, {"1 - Brown", "0 - Black"}, "5 - Green", "1,000,000.00", "1 Mega Ohms"},
        {false, {"9 - White", "9 - White"}, "1 - Brown", "990.00", "990 Ohms"},
        {true, {"1 - Brown", "0 - Black", "0 - Black"}, "1 - Brown", "1,000.00", "1 Kilo Ohms"},
        {true, {"9 - White", "9 - White", "9 - White"}, "9 - White", "999,000,000,000.00", "999 Giga Ohms"},
    };
    const char* lists[] = {"cbox_bnd1", "cbox_bnd2", "cbox_bnd3"};
    for (const Case& c : cases) {
        // The panel is shared by all cases, so each one sets the mode and every band it counts on.
        // Whatever an earlier case left in band 3 must not show in a 4-band result.
        find<QCheckBox>("chk_5band")->setChecked(c.five_band);
        for (std::size_t i = 0; i < c.bands.size(); ++i)
            pick(list(lists[i]), c.bands[i]);
        pick(list("cbox_multi"), c.multiplier);
        // Calling the timer's handler directly gives a tick at a known moment, with no waiting on
        // the clock.
        panel.tmr_c2v_calcTimer();
        EXPECT_EQ(text_of("txt_val_c2v"), c.value);
        EXPECT_EQ(text_of("txt_c2v_abbrev"), c.abbreviation) << c.value;
    }
}

TEST_F(DecoderPanel, BandsAloneReadZeroUntilAMultiplierIsPicked)
{
    pick(list("cbox_bnd1"), "4 - Yellow");
    pick(list("cbox_bnd2"), "7 - Violet");
    panel.tmr_c2v_calcTimer();
    // With no multiplier picked the factor is still zero, so 47 times 0 reads as 0.00 even though
    // both digits are already held.
    EXPECT_EQ(text_of("txt_val_c2v"), "0.00");
    EXPECT_EQ(text_of("txt_c2v_abbrev"), "0 Ohms");
    // The digit labels are filled by the same tick whatever the multiplier is. Band 3 was not
    // picked, so its label reads 0.
    EXPECT_EQ(find<QLabel>("temp")->text(), "4");
    EXPECT_EQ(find<QLabel>("temp3")->text(), "0");

    pick(list("cbox_multi"), "2 - Red");
    panel.tmr_c2v_calcTimer();
    EXPECT_EQ(text_of("txt_val_c2v"), "4,700.00");

    // Band 3 joins in 5-band mode with its digit 0, and drops out again after.
    find<QCheckBox>("chk_5band")->setChecked(true);
    // The digits become 4, 7, 0, so 470 times 100 gives 47,000. Clearing the box returns to 47
    // times 100.
    panel.tmr_c2v_calcTimer();
    EXPECT_EQ(text_of("txt_val_c2v"), "47,000.00");
    EXPECT_EQ(text_of("txt_c2v_abbrev"), "47 Kilo Ohms");
    find<QCheckBox>("chk_5band")->setChecked(false);
    panel.tmr_c2v_calcTimer();
    EXPECT_EQ(text_of("txt_val_c2v"), "4,700.00");
}

TEST_F(DecoderPanel, TheTickFollowsTheUsersSeparators)
{
    // This has to be a named local: a bare temporary would be destroyed at the end of its own
    // statement, before the tick formats anything.
    testing::ScopedSeparators german({',', '.'});
    pick(list("cbox_bnd1"), "4 - Yellow");
    pick(list("cbox_bnd2"), "7 - Violet");
    pick(list("cbox_multi"), "2 - Red");
    panel.tmr_c2v_calcTimer();
    EXPECT_EQ(text_of("txt_val_c2v"), "4.700,00");
    // The abbreviation takes the user's decimal separator too, not just the full value.
    EXPECT_EQ(text_of("txt_c2v_abbrev"), "4,7 Kilo Ohms");
}

TEST_F(DecoderPanel, TypingADigitCompletesToItsItemAndPaintsIt)
{
    type_over("cbox_bnd2", "7");
    EXPECT_EQ(list("cbox_bnd2")->currentText(), "7 - Violet");
    // The completed part is left selected, so a further key would replace it rather than land in
    // the middle of the item's text.
    EXPECT_EQ(list("cbox_bnd2")->lineEdit()->selectedText(), " - Violet");
    EXPECT_EQ(band("sh_bnd2"), colour_of(7));
    // The digit is stored when the text changes; the test calls no tick before reading it.
    EXPECT_EQ(panel.state().dig_bnd2, 7);
    // Completion chooses among the ten existing items, one for each digit, and must not add the
    // typed text as another.
    EXPECT_EQ(list("cbox_bnd2")->count(), 10);
}

TEST_F(DecoderPanel, TheDroppedDownListPicksTheClickedItem)
{
    QComboBox* multiplier = list("cbox_multi");
    multiplier->showPopup();
    QAbstractItemView* items = multiplier->view();
    // An assertion that stops the test, because a click on a list that never opened would make the
    // later checks meaningless.
    ASSERT_TRUE(items->isVisible());
    // The row is looked up by its text, so the test doesn't depend on where the item stands in the
    // list.
    const QModelIndex red = items->model()->index(multiplier->findText("2 - Red"), 0);
    // visualRect gives viewport coordinates, so the click has to be sent to the viewport and not
    // to the view around it.
    QTest::mouseClick(items->viewport(), Qt::LeftButton, {}, items->visualRect(red).center());

    EXPECT_FALSE(items->isVisible());
    EXPECT_EQ(multiplier->currentText(), "2 - Red");
    EXPECT_EQ(band("sh_bndMulti"), colour_of(2));
}

TEST_F(DecoderPanel, TextThatIsNoItemKeepsTheColourButTakesItsFirstDigit)
{
    pick(list("cbox_bnd1"), "4 - Yellow");
    // A bare "7" matches no whole item, so the yellow stays, while the digit is read from the
    // first character alone. Colour and digit can therefore disagree.
    list("cbox_bnd1")->setEditText("7");
    EXPECT_EQ(band("sh_bnd1"), colour_of(4));
    EXPECT_EQ(panel.state().dig_bnd1, 7);

    // Empty text has neither an item nor a first character, so both the colour and the 7 from the
    // step before are kept.
    list("cbox_bnd1")->setEditText("");
    EXPECT_EQ(band("sh_bnd1"), colour_of(4));
    EXPECT_EQ(panel.state().dig_bnd1, 7);
}

TEST_F(DecoderPanel, ALetterInABandListShowsTheErrorBoxAndChangesNothing)
{
    pick(list("cbox_bnd1"), "3 - Orange");
    // The capture has to be in place before the key is typed, so that the error box is recorded
    // for the checks below.
    CapturedBoxes boxes;
    type_over("cbox_bnd1", "a");
    // Stops the test unless there is exactly one box, since the next lines index the first entry.
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].kind, BoxKind::Error);
    EXPECT_EQ(boxes.boxes[0].text, "'a' is not a valid integer value.");
    // The conversion fails before anything is stored, so the digit and colour of the earlier pick
    // survive although the edit text is now wrong.
    EXPECT_EQ(panel.state().dig_bnd1, 3);
    EXPECT_EQ(band("sh_bnd1"), colour_of(3));
    // Enter never turns typed text into a new item.
    QTest::keyClick(list("cbox_bnd1")->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(list("cbox_bnd1")->count(), 10);
}

TEST_F(DecoderPanel, MultiplierTakesOnlyWholeItems)
{
    pick(list("cbox_multi"), "0.01 - Silver");
    EXPECT_EQ(band("sh_bndMulti"), QColor(192, 200, 210));
    // An exact comparison: the stored multiplier has to be the same double that the literal 0.01
    // gives.
    EXPECT_EQ(panel.state().c2v_multi, 0.01);
    // One extra character is enough to stop the match. Unlike the band lists, nothing is taken
    // from the start of the text, so the factor remains 0.01.
    list("cbox_multi")->setEditText("0.01 - Silverx");
    EXPECT_EQ(band("sh_bndMulti"), QColor(192, 200, 210));
    EXPECT_EQ(panel.state().c2v_multi, 0.01);
    pick(list("cbox_multi"), "0.1 - Gold");
    EXPECT_EQ(band("sh_bndMulti"), colour_of(gold_row));
}

TEST_F(DecoderPanel, FiveBandModeShowsAndHidesBandThreeKeepingItsState)
{
    auto* check = find<QCheckBox>("chk_5band");
    // These widgets make up band 3 and must be shown and hidden together. isHidden tells each
    // widget's own state, whatever its parents do.
    const char* band3[] = {"sh_bnd3", "Label3", "cbox_bnd3", "Shape12", "Shape13", "Shape14"};
    for (const char* name : band3)
        EXPECT_TRUE(find<QWidget>(name)->isHidden()) << name;

    // The click goes near the left edge, where the indicator is. A check box reacts over its
    // indicator and label only, so the centre of a wide one could miss.
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));
    ASSERT_TRUE(check->isChecked());
    for (const char* name : band3)
        EXPECT_FALSE(find<QWidget>(name)->isHidden()) << name;
    pick(list("cbox_bnd3"), "2 - Red");

    check->setChecked(false);
    for (const char* name : band3)
        EXPECT_TRUE(find<QWidget>(name)->isHidden()) << name;
    // Hiding band 3 does not reset it: the text, the colour and the digit picked earlier all come
    // back without a new pick.
    check->setChecked(true);
    EXPECT_EQ(list("cbox_bnd3")->currentText(), "2 - Red");
    EXPECT_EQ(band("sh_bnd3"), colour_of(2));
    EXPECT_EQ(panel.state().dig_bnd3, 2);
}

TEST_F(DecoderPanel, ToleranceListPaintsTheBandAndHidesTheNoteOnAnyChange)
{
    auto* note = find<QLabel>("lbl_toltemp");
    auto* tolerance = find<QLabel>("lbl_tol");
    // The starting label has no "+/-", which tells it apart from the "+/- 20%" that picking the
    // no-band item gives.
    EXPECT_FALSE(note->isHidden());
    EXPECT_EQ(tolerance->text(), "20%");

    pick(list("cbox_tol"), ""); // the empty sixth item
    // Any change hides the note, even one to an item with no text, while the label keeps what it
    // had.
    EXPECT_TRUE(note->isHidden());
    EXPECT_TRUE(find<Shape>("Shape21")->isHidden());
    EXPECT_EQ(tolerance->text(), "20%");
    // The band has the body's own colour here, so it can't be told from the resistor around it.
    EXPECT_EQ(band("sh_bndTol"), to_qcolor(resistor_body));

    struct Case {
        const char* item;
        QColor colour;
        const char* label;
    } cases[] = {
        {"1% - Brown", colour_of(1), "+/- 1%"},
        {"2% - Red", colour_of(2), "+/- 2%"},
        {"5% - Gold", colour_of(gold_row), "+/- 5%"},
        {"10% - Silver", colour_of(silver_row), "+/- 10%"},
        // The end-cap yellow, darker than the body, so the band still shows.
        {"20% - No Band", to_qcolor(resistor_cap), "+/- 20%"},
    };
    for (const Case& c : cases) {
        pick(list("cbox_tol"), c.item);
        EXPECT_EQ(band("sh_bndTol"), c.colour) << c.item;
        EXPECT_EQ(tolerance->text(), c.label);
    }
    // The text differs from an item only in its case, so it matches nothing and the label of the
    // last case stays. Ignoring case would have given 5%.
    list("cbox_tol")->setEditText("5% - gold");
    EXPECT_EQ(tolerance->text(), "+/- 20%");
}

TEST_F(DecoderPanel, RenderedSlotsShowThePickedColours)
{
    find<QCheckBox>("chk_5band")->setChecked(true);
    pick(list("cbox_bnd1"), "4 - Yellow");
    pick(list("cbox_bnd2"), "7 - Violet");
    pick(list("cbox_bnd3"), "9 - White");
    pick(list("cbox_multi"), "2 - Red");
    pick(list("cbox_tol"), "5% - Gold");
    // The middle of each slot, 40 pixels apart from x 136, and the tolerance slot at 344.
    const struct {
        // Each x is a slot's left edge plus 8, such as 136 + 8 = 144 and 344 + 8 = 352. The last
        // entry, 200, falls in the gap between two slots and must show the body.
        int x;
        QColor colour;
    } expected[] = {{144, colour_of(4)}, {184, colour_of(7)},       {224, colour_of(9)},
                 {264, colour_of(2)}, {352, colour_of(gold_row)}, {200, to_qcolor(resistor_body)}};
    for (const auto& s : expected)
        EXPECT_EQ(pixel_at(&panel, {s.x, 64}), s.colour) << s.x;
}

TEST_F(DecoderPanel, TabRunsRightToLeftAcrossTheLists)
{
    // Nine names cover eight stops and the return to the first. The band 3 list is hidden in
    // 4-band mode, so the walk passes it by.
    EXPECT_EQ(testing::tab_walk(list("cbox_tol"), 9), QStringList({"cbox_tol", "cbox_multi", "cbox_bnd2", "cbox_bnd1", "chk_5band",
                                       "txt_c2v_abbrev", "cmdExit", "txt_val_c2v", "cbox_tol"}));
    find<QCheckBox>("chk_5band")->setChecked(true);
    // Once shown, band 3 takes its place between the multiplier and band 2, which keeps the
    // right-to-left order.
    EXPECT_EQ(testing::tab_walk(list("cbox_tol"), 4), QStringList({"cbox_tol", "cbox_multi", "cbox_bnd3", "cbox_bnd2"}));
}

TEST_F(DecoderPanel, IdleTicksDoNotRepaint)
{
    pick(list("cbox_bnd1"), "4 - Yellow");
    pick(list("cbox_multi"), "2 - Red");
    testing::PaintCounter counter(&panel);

    // The counter sees a real change: text typed into the abbreviation box is
    // put back by the next tick.
    testing::flush_paints();
    // Paints still pending from the picks were flushed just before this, so the count starts from
    // zero with nothing left over.
    counter.paints = 0;
    find<QLineEdit>("txt_c2v_abbrev")->setText("typed");
    panel.tmr_c2v_calcTimer();
    // Band 2 was never picked and counts as 0, so 40 times 100 gives 4,000.
    EXPECT_EQ(text_of("txt_c2v_abbrev"), "4 Kilo Ohms");
    testing::flush_paints();
    // Proves that the counter works; without this, a count of zero in the idle loop could simply
    // mean that it sees nothing.
    EXPECT_GT(counter.paints, 0);

    counter.paints = 0;
    for (int i = 0; i < 10; ++i) {
        panel.tmr_c2v_calcTimer();
        // Flushing after each tick keeps a repaint asked for by one tick from being merged with
        // that of another or left pending when the count is read.
        testing::flush_paints();
    }
    EXPECT_EQ(counter.paints, 0);
}

} // namespace
} // namespace vellisk
