// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

#include "desktop/locale_separators.h"
#include "desktop/message_box.h"
#include "model/number_text.h"
#include "support/gui_support.h"

namespace vellisk {
namespace {

TEST(LocaleSeparators, ReadAsSingleBytesWithNoBreakSpacesKept)
{
    // The French thousands separator is expected as the byte 0xA0, the no-break space of Latin-1;
    // an ordinary space would fail the comparison.
    struct Case {
        QLocale locale;
        Separators expected;
    } cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), {'.', ','}},
        {QLocale(QLocale::German, QLocale::Germany), {',', '.'}},
        {QLocale(QLocale::French, QLocale::France), {',', '\xA0'}},
        // A separator with no single-byte form falls back.
        {QLocale(QLocale::German, QLocale::Switzerland), {'.', ','}},
    };
    for (const Case& c : cases) {
        const Separators got = separators_of(c.locale);
        EXPECT_EQ(got.decimal, c.expected.decimal) << c.locale.name().toStdString();
        EXPECT_EQ(got.thousands, c.expected.thousands) << c.locale.name().toStdString();
    }
}

TEST(Guarded, AnEscapingErrorEndsTheHandlerAndShowsOneBox)
{
    testing::CapturedBoxes boxes;
    bool after_throw = false;
    // guarded returns a callable and runs nothing yet; the body starts at the call below.
    auto handler = guarded([&] {
        parse_int("x");
        // Reached only if parse_int returns, so the flag shows whether the throw really cut the
        // body short.
        after_throw = true;
    });
    handler();
    EXPECT_FALSE(after_throw);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].kind, BoxKind::Error);
    // The conversion error's own message has no full stop; the box text gains one. A message that
    // already ends with a stop, as in the next case, is left as it is.
    EXPECT_EQ(boxes.boxes[0].text, "'x' is not a valid integer value.");

    guarded([] { throw std::runtime_error("Already ends with a stop."); })();
    EXPECT_EQ(boxes.boxes.back().text, "Already ends with a stop.");
}

// The real box, not a test's sink: its text can be selected, so an address in
// it can be copied.
TEST(MessageBox, AMessagesTextCanBeSelectedAndCopied)
{
    QString text;
    // Starts as a different format from the expected one, so the check can't pass unless the
    // timer's code has read the box.
    Qt::TextFormat format = Qt::AutoText;
    Qt::TextInteractionFlags flags;
    // The timer must be queued before the box opens: show_message waits in the box's own event
    // loop, and the timer fires inside it.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        text = box->text();
        format = box->textFormat();
        flags = box->textInteractionFlags();
        // Closes the box, which lets show_message return and the checks after it run.
        box->accept();
    });
    show_message("Its address:\nhttps://example.com/");
    EXPECT_EQ(text, "Its address:\nhttps://example.com/");
    EXPECT_EQ(format, Qt::PlainText); // an address is never read as markup
    EXPECT_TRUE(flags.testFlag(Qt::TextSelectableByMouse));
    EXPECT_TRUE(flags.testFlag(Qt::TextSelectableByKeyboard));
}

} // namespace
} // namespace vellisk
