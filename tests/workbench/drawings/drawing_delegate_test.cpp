// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QImage>
#include <QListView>
#include <QPainter>
#include <QStandardItemModel>
#include <QTest>
#include <gtest/gtest.h>
#include <set>

#include "colour_scheme/contrast.h"
#include "form_base/qt_text.h"
#include "model/colour_table.h"
#include "support/schemes.h"
#include "workbench/drawings/bands_layout.h"
#include "workbench/drawings/drawing_delegate.h"
#include "workbench/drawings/drawing_painter.h"
#include "workbench/drawings/nodes.h"

namespace vellisk::workbench::drawings {
namespace {

using namespace test_nodes;

DrawingStyle style_of(const QPalette& palette, Qt::LayoutDirection direction = Qt::LeftToRight)
{
    return {palette.color(QPalette::Text), palette.color(QPalette::Base), QApplication::font(), direction};
}

// The drawing alone, on its paper, `border` pixels of paper around it, at a device pixel ratio.
QImage render(const Drawing& drawing, const DrawingStyle& style, double ratio = 1, int border = 0)
{
    const QSize size = drawing_size(drawing, style.font);
    QImage image((size + QSize(2 * border, 2 * border)) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(style.paper);
    QPainter painter(&image);
    paint_drawing(painter, QRect(QPoint(border, border), size), drawing, style);
    return image;
}

// Device pixels that are not the paper, as a bounding rectangle.
QRect inked(const QImage& image, const QColor& paper)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != paper)
                box |= QRect(x, y, 1, 1);
    return box;
}

const std::vector<std::pair<const char*, Drawing>>& every_kind()
{
    static const std::vector<std::pair<const char*, Drawing>> drawings{
        {"network", NetworkDrawing{parallel({part("1 kΩ"), series({part("4.7 kΩ"), part("2.2 kΩ")})})}},
        {"divider", DividerDrawing{parallel({part("6.8 kΩ"), part("2 kΩ")}), part("3 kΩ"), "5 V", "3.3 V"}},
        {"bands", BandsDrawing{{"yellow", "violet", "black", "brown", "brown", "red"}}},
        {"chip", ChipDrawing{"4R7"}},
    };
    return drawings;
}

// Every kind is drawn, and wholly inside the size it asks for, at either
// scale and in either direction: pixels past it would be cut off by the
// cell, or spill into the next.
TEST(DrawingPainter, EachKindDrawsSomethingWithinItsOwnSize)
{
    for (const auto& [name, drawing] : every_kind())
        for (double ratio : {1.0, 2.0})
            for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
                SCOPED_TRACE(std::string(name) + " at " + std::to_string(ratio) + (direction ? " rtl" : " ltr"));
                const DrawingStyle style = style_of(testing::light_scheme(), direction);
                const QSize size = drawing_size(drawing, style.font);
                EXPECT_GT(size.width(), 20);
                EXPECT_GT(size.height(), 10);
                constexpr int border = 10;
                const QRect box = inked(render(drawing, style, ratio, border), style.paper);
                ASSERT_FALSE(box.isEmpty());
                EXPECT_TRUE(QRect(QPoint(border, border) * ratio, size * ratio).contains(box))
                    << "inked " << box.x() << "," << box.y() << " " << box.width() << "x" << box.height();
                // And it fills its size, but for a margin and the air above and below a line of text.
                const int air = QFontMetrics(style.font).height();
                EXPECT_GE(box.width(), (size.width() - air) * ratio);
                EXPECT_GE(box.height(), (size.height() - air) * ratio);
            }
    EXPECT_EQ(drawing_size(Drawing{}, QApplication::font()), QSize());
}

TEST(DrawingPainter, UnderADarkSchemeLinesAndTextStillShow)
{
    for (const auto& [name, drawing] : every_kind()) {
        SCOPED_TRACE(name);
        const DrawingStyle light = style_of(testing::light_scheme()), dark = style_of(testing::dark_scheme());
        const QImage on_light = render(drawing, light), on_dark = render(drawing, dark);
        EXPECT_NE(on_light, on_dark);
        // The first drawn pixel along the middle, a line or an outline,
        // stands out from the dark paper as a line must (WCAG's 3:1).
        QColor edge = dark.paper;
        for (int x = 0; x < on_dark.width() && edge == dark.paper; ++x)
            edge = on_dark.pixelColor(x, on_dark.height() / 2);
        EXPECT_GE(contrast_ratio(to_tcolor(edge), to_tcolor(dark.paper)), visible_contrast)
            << "the drawing's left edge is " << edge.name().toStdString();
    }
}

// Where band i's middle lies on the drawing, in logical pixels.
double band_middle(const BandsLayout& layout, std::size_t i, const QSize& drawn, bool mirrored)
{
    const double scale = double(drawn.height()) / layout.height;
    const Rect& band = layout.bands[i];
    const double x = (band.left + band.width / 2.0) * scale;
    return mirrored ? layout.width * scale - x : x;
}

TEST(DrawingPainter, BandsShowTheirColoursInOrderAndMirrorRightToLeft)
{
    const BandsDrawing bands{{"red", "green", "blue", "gold", "pink"}};
    const BandsLayout layout = bands_layout(5);
    for (double ratio : {1.0, 2.0})
        for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
            SCOPED_TRACE(std::to_string(ratio) + (direction ? " rtl" : " ltr"));
            const DrawingStyle style = style_of(testing::light_scheme(), direction);
            const QImage image = render(bands, style, ratio);
            const QSize drawn = drawing_size(bands, style.font);
            for (std::size_t i = 0; i < bands.colours.size(); ++i) {
                const double x = band_middle(layout, i, drawn, direction == Qt::RightToLeft);
                const QColor shown = image.pixelColor(int(x * ratio), image.height() / 2);
                EXPECT_EQ(shown, to_qcolor(*band_colour(bands.colours[i]))) << bands.colours[i];
            }
            // Crisp: every pixel is one of the pieces' own colours, none blended.
            std::set<QRgb> colours;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    colours.insert(image.pixel(x, y));
            EXPECT_LE(colours.size(), 10u); // paper, outline, body, cap, lead, five bands
        }
}

TEST(DrawingPainter, AChipKeepsItsOwnColoursAndPrintsItsMarkingLight)
{
    for (const QPalette& scheme : {testing::light_scheme(), testing::dark_scheme()}) {
        const DrawingStyle style = style_of(scheme);
        const QImage image = render(ChipDrawing{"01C"}, style);
        // Along the middle: the dark body, and the light print on it.
        int dark = 0, light = 0;
        for (int x = image.width() / 4; x < image.width() * 3 / 4; ++x) {
            const QColor c = image.pixelColor(x, image.height() / 2);
            dark += c.lightness() < 60;
            light += c.lightness() > 200;
        }
        EXPECT_GT(dark, 0);
        EXPECT_GT(light, 0);
    }
}

// A view with the delegate, one row per case; the rows hold what the
// workbench's answers will hold: a line of text, and a drawing beside it.
class DelegateInView : public ::testing::Test {
protected:
    void add(const QString& text, const Drawing& drawing)
    {
        auto* item = new QStandardItem(text);
        if (!std::holds_alternative<std::monostate>(drawing))
            item->setData(QVariant::fromValue(drawing), drawing_role);
        model.appendRow(item);
    }

    QSize hint(int row) const { return delegate.sizeHint(option(), model.index(row, 0)); }

    QStyleOptionViewItem option() const
    {
        QStyleOptionViewItem o;
        o.initFrom(&view);
        o.font = view.font();
        o.fontMetrics = QFontMetrics(o.font);
        o.state |= QStyle::State_Enabled | QStyle::State_Active;
        return o;
    }

    // One cell painted by the delegate as the view would, on an image of its hint.
    QImage cell(int row, QSize size = {}) const
    {
        QStyleOptionViewItem o = option();
        o.rect = QRect(QPoint(0, 0), size.isValid() ? size : hint(row));
        QImage image(o.rect.size(), QImage::Format_RGB32);
        image.fill(o.palette.color(QPalette::Base));
        QPainter painter(&image);
        delegate.paint(&painter, o, model.index(row, 0));
        return image;
    }

    QStandardItemModel model;
    QListView view;
    DrawingDelegate delegate;
};

TEST_F(DelegateInView, ACellWithoutADrawingIsPaintedAsTheBaseDelegatePaintsIt)
{
    add("4.7 kΩ ±5 %", {});
    QStyledItemDelegate base;
    EXPECT_EQ(hint(0), base.sizeHint(option(), model.index(0, 0)));
    QStyleOptionViewItem o = option();
    o.rect = QRect(QPoint(0, 0), hint(0));
    QImage expected(o.rect.size(), QImage::Format_RGB32);
    expected.fill(o.palette.color(QPalette::Base));
    QPainter painter(&expected);
    base.paint(&painter, o, model.index(0, 0));
    painter.end();
    EXPECT_EQ(cell(0), expected);
}

TEST_F(DelegateInView, TheHintFitsTheTextAndTheDrawingSideBySide)
{
    const QFont font = view.font();
    for (const auto& [name, drawing] : every_kind()) {
        SCOPED_TRACE(name);
        model.clear();
        add("", drawing);
        add("1 kΩ || (4.7 kΩ + 2.2 kΩ) = 872.5 Ω", drawing);
        const QSize size = drawing_size(drawing, font);
        EXPECT_GE(hint(0).width(), size.width() + 2 * drawing_padding);
        EXPECT_GE(hint(0).height(), size.height() + 2 * drawing_padding);
        const int text = QFontMetrics(font).horizontalAdvance(model.item(1)->text());
        EXPECT_GE(hint(1).width(), text + size.width() + 2 * drawing_padding);
        EXPECT_EQ(hint(1).height(), hint(0).height());

        // Alone, the cell shows the drawing itself, at the cell's start.
        const QImage alone = cell(0);
        const QImage drawn = render(drawing, style_of(view.palette()));
        const QPoint at(drawing_padding, (alone.height() - drawn.height()) / 2);
        EXPECT_EQ(alone.copy(QRect(at, drawn.size())), drawn);
        // Beside text, the same drawing ends the cell, with the text before it.
        const QImage beside = cell(1);
        const QPoint end(beside.width() - drawing_padding - drawn.width(), at.y());
        EXPECT_EQ(beside.copy(QRect(end, drawn.size())), drawn);
        EXPECT_FALSE(inked(beside.copy(0, 0, end.x(), beside.height()), view.palette().color(QPalette::Base)).isEmpty());
    }
}

TEST_F(DelegateInView, ASelectedRowDrawsInTheSelectionsColours)
{
    add("", NetworkDrawing{series({part("1 kΩ"), part("2 kΩ")})});
    QStyleOptionViewItem o = option();
    o.rect = QRect(QPoint(0, 0), hint(0));
    o.state |= QStyle::State_Selected;
    QImage image(o.rect.size(), QImage::Format_RGB32);
    QPainter painter(&image);
    delegate.paint(&painter, o, model.index(0, 0));
    painter.end();
    // The wires are drawn in the selection's text colour.
    const QColor ink = o.palette.color(QPalette::Active, QPalette::HighlightedText);
    int inked_pixels = 0;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            inked_pixels += image.pixelColor(x, y) == ink;
    EXPECT_GT(inked_pixels, 20);
}

TEST_F(DelegateInView, ARealViewGivesEachRowItsDrawingsHeight)
{
    view.setObjectName("drawingsView");
    view.setModel(&model);
    view.setItemDelegate(&delegate);
    add("plain line", {});
    for (const auto& [name, drawing] : every_kind())
        add(name, drawing);
    view.resize(600, 800);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    for (int row = 1; row < model.rowCount(); ++row) {
        const QRect shown = view.visualRect(model.index(row, 0));
        EXPECT_GE(shown.height(), drawing_size(drawing_at(model.index(row, 0)), view.font()).height());
    }
    EXPECT_FALSE(view.grab().isNull());
}

} // namespace
} // namespace vellisk::workbench::drawings
