// SPDX-License-Identifier: GPL-3.0-or-later
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <gtest/gtest.h>

#include "decoder/ctov_panel.h"
#include "encoder/vtoc_panel.h"
#include "support/gui_support.h"

// Run twice by CTest, under a right-to-left and a left-to-right locale: the
// boxes that read right to left draw their text at the right edge only where
// the locale reads that way. The alignment is read from the rendered box.
namespace vellisk {
namespace {

struct Ink {
    int left_gap;  // blank columns before the text
    int right_gap; // blank columns after it
};

// Where the text lies in the box as drawn: columns holding dark pixels.
Ink ink_of(QLineEdit* box)
{
    box->resize(box->size()); // as placed
    const QImage image = box->grab().toImage();
    int first = -1;
    int last = -1;
    // Inside the frame only: the frame is drawn dark too.
    for (int x = 3; x < image.width() - 3; ++x)
        for (int y = 3; y < image.height() - 3; ++y)
            if (image.pixelColor(x, y).lightness() < 100) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
    if (first < 0)
        return {-1, -1};
    return {first, image.width() - 1 - last};
}

TEST(ReadingOrder, BoxesReadingRightToLeftAlignRightOnlyUnderSuchALocale)
{
    const bool rtl_locale = QLocale::system().textDirection() == Qt::RightToLeft;
    ASSERT_EQ(rtl_locale, qgetenv("LANG").startsWith("ar")) << "the test's locale is not in effect";

    TCtoV decoder;
    TVtoC encoder;
    const struct {
        QWidget* panel;
        const char* box;
        bool reads_right_to_left;
    } boxes[] = {
        {&decoder, "txt_val_c2v", true},
        {&decoder, "txt_c2v_abbrev", true},
        {&encoder, "VtoC_txt", false},
    };
    for (const auto& b : boxes) {
        auto* box = control<QLineEdit>(b.panel, b.box);
        box->setText(QStringLiteral("4,700.00"));
        const Ink ink = ink_of(box);
        ASSERT_GE(ink.left_gap, 0) << b.box << ": no text drawn";
        const bool right_aligned = ink.right_gap < ink.left_gap;
        EXPECT_EQ(right_aligned, rtl_locale && b.reads_right_to_left)
            << b.box << " gaps " << ink.left_gap << " / " << ink.right_gap;
    }
}

} // namespace
} // namespace vellisk
