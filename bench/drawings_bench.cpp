// SPDX-License-Identifier: GPL-3.0-or-later
// One answer row's drawing, laid out and painted by the workbench's delegate
// into an image, as a view paints a visible row: what a page pays per row
// when it shows a new list of answers.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStandardItemModel>
#include <benchmark/benchmark.h>

#include "workbench/drawings/drawing_delegate.h"

namespace {

using namespace vellisk::workbench::drawings;

SchematicNode part(std::string label) { return {SchematicNode::Kind::part, std::move(label), {}}; }

Drawing drawing_of(int kind)
{
    switch (kind) {
    case 0: // the widest four-part network: a part beside a series of three
        return NetworkDrawing{{SchematicNode::Kind::parallel,
                               {},
                               {part("1.2 kΩ"),
                                {SchematicNode::Kind::series, {}, {part("680 Ω"), part("330 Ω"), part("68 Ω")}}}}};
    case 1:
        return DividerDrawing{{SchematicNode::Kind::parallel, {}, {part("6.8 kΩ"), part("2 kΩ")}}, part("3 kΩ"),
                              "Vin 5 V", "Vout 3.3 V"};
    case 2: return BandsDrawing{{"yellow", "violet", "black", "brown", "brown", "red"}};
    default: return ChipDrawing{"4R7"};
    }
}

void paint_row(benchmark::State& state)
{
    QStandardItemModel model;
    auto* item = new QStandardItem(QStringLiteral("1.2 kΩ || (680 Ω + 330 Ω + 68 Ω) = 562.5 Ω (exact)"));
    item->setData(QVariant::fromValue(drawing_of(int(state.range(0)))), drawing_role);
    model.appendRow(item);
    DrawingDelegate delegate;
    QStyleOptionViewItem option;
    option.palette = QApplication::palette();
    option.font = QApplication::font();
    option.fontMetrics = QFontMetrics(option.font);
    option.state = QStyle::State_Enabled | QStyle::State_Active;
    option.rect = QRect(QPoint(0, 0), delegate.sizeHint(option, model.index(0, 0)));
    QImage image(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        delegate.paint(&painter, option, model.index(0, 0));
    }
}
BENCHMARK(paint_row)->DenseRange(0, 3)->ArgName("kind")->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
