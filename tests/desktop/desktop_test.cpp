// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLocale>
#include <gtest/gtest.h>

#include "desktop/locale_separators.h"
#include "desktop/message_box.h"
#include "model/number_text.h"
#include "support/gui_support.h"

namespace vellisk {
namespace {

TEST(LocaleSeparators, ReadAsSingleBytesWithNoBreakSpacesKept)
{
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
    auto handler = guarded([&] {
        parse_int("x");
        after_throw = true;
    });
    handler();
    EXPECT_FALSE(after_throw);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].kind, BoxKind::Error);
    EXPECT_EQ(boxes.boxes[0].text, "'x' is not a valid integer value.");

    guarded([] { throw std::runtime_error("Already ends with a stop."); })();
    EXPECT_EQ(boxes.boxes.back().text, "Already ends with a stop.");
}

} // namespace
} // namespace vellisk
