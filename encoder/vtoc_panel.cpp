#include "encoder/vtoc_panel.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <limits>

#include "encoder/vtoc_layout.h"
#include "model/colour_table.h"
#include "platform/control_builder.h"
#include "platform/message_box.h"
#include "platform/process_exit.h"
#include "platform/qt_text.h"
#include "platform/shape.h"
#include "platform/text_sync.h"

namespace vellisk {

namespace {

void write_text(QWidget* control, std::string_view text)
{
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        set_text_if_changed(edit, text);
    else if (auto* label = qobject_cast<QLabel*>(control))
        set_text_if_changed(label, text);
}

} // namespace

TVtoC::TVtoC(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TVtoC"));
    resize(553, 378);
    set_background(this, panel_background);

    build_controls(this, vtoc_rows());

    for (int row = 0; row < colour_row_count; ++row)
        colour_sources_[std::size_t(row)] = control<Shape>(this, colour_rows[std::size_t(row)].swatch);
    colour_sources_[vtoc_blank_entry] = control<Shape>(this, "spBG");
    for (std::size_t i = 0; i < bands_.size(); ++i)
        bands_[i] = control<Shape>(this, encoder_band_names[i]);
    for (std::size_t i = 0; i < texts_.size(); ++i)
        texts_[i] = control<QWidget>(this, encoder_text_names[i]);

    VtoC_txt = control<QLineEdit>(this, "VtoC_txt");
    txtNN = control<QLineEdit>(this, "txtNN");
    vtoc_tol = control<QComboBox>(this, "vtoc_tol");
    dES = control<QLabel>(this, "dES");
    Sp4Bnd4 = control<Shape>(this, "Sp4Bnd4");
    Sp5Bnd5 = control<Shape>(this, "Sp5Bnd5");
    VtoC_tmr = control<QTimer>(this, "VtoC_tmr");

    // Digits are read left to right whatever the desktop's reading order, and
    // any length may be typed: the tick decides what a text means.
    VtoC_txt->setLayoutDirection(Qt::LeftToRight);
    VtoC_txt->setMaxLength(std::numeric_limits<int>::max());
    txtNN->setMaxLength(std::numeric_limits<int>::max());

    connect(VtoC_tmr, &QTimer::timeout, this, guarded([this] { VtoC_tmrTimer(); }));
    connect(control<QPushButton>(this, "Button1"), &QPushButton::clicked, this,
            guarded([this](bool) { Button1Click(); }));
    connect(control<Shape>(this, "Shape1"), &Shape::mouseReleased, this, guarded([this] { Shape1MouseUp(); }));
    connect(vtoc_tol, &QComboBox::editTextChanged, this, guarded([this](const QString&) { vtoc_tolChange(); }));
    connect(control<QPushButton>(this, "butE12S"), &QPushButton::clicked, this,
            guarded([this](bool) { butE12SClick(); }));
    connect(control<QPushButton>(this, "butE24S"), &QPushButton::clicked, this,
            guarded([this](bool) { butE24SClick(); }));
    connect(control<QPushButton>(this, "Button2"), &QPushButton::clicked, this,
            guarded([this](bool) { Button2Click(); }));
}

TVtoC::~TVtoC() { disconnect_controls(this); }

void TVtoC::apply(const TickEffect& effect)
{
    if (const auto* text = std::get_if<WriteText>(&effect))
        write_text(texts_[std::size_t(text->control)], text->text);
    else if (const auto* paint = std::get_if<PaintBand>(&effect))
        bands_[std::size_t(paint->band)]->setBrushColor(to_qcolor(paint->colour));
    else if (const auto* message = std::get_if<ShowMessage>(&effect)) {
        // Qt holds a timer back while its own handler runs, and this box is
        // shown from the tick. Restarting the timer lets the ticks go on
        // while the box is up, so the panel blanks behind it at once; they
        // find the value box already empty and raise no second box.
        if (VtoC_tmr->isActive())
            VtoC_tmr->start();
        show_message(message->text);
    }
}

void TVtoC::VtoC_tmrTimer()
{
    VtocColours swatches{};
    for (std::size_t i = 0; i < swatches.size(); ++i)
        swatches[i] = to_tcolor(colour_sources_[i]->brushColor());
    // The effects are this tick's own: a tick nested in the message box's loop
    // works on its own list.
    const std::vector<TickEffect> effects = encoder_tick(state_, swatches, text_of(VtoC_txt));
    for (const TickEffect& effect : effects)
        apply(effect);
}

void TVtoC::Button1Click() { end_process_now(); }

void TVtoC::Shape1MouseUp()
{
    // Each flips on its own: the panel may be hidden, so ask for the label's
    // own setting, not whether it shows.
    for (std::string_view name : {"Vtoc_dlbl1", "Vtoc_dlbl2", "Vtoc_dlbl3", "dES"}) {
        auto* label = control<QLabel>(this, name);
        label->setHidden(!label->isHidden());
    }
}

void TVtoC::vtoc_tolChange()
{
    const auto source = tolerance_source(to_latin1(vtoc_tol->currentText()));
    if (!source)
        return;
    const QColor colour = control<Shape>(this, *source)->brushColor();
    Sp4Bnd4->setBrushColor(colour);
    Sp5Bnd5->setBrushColor(colour);
}

void TVtoC::look_up(Series series)
{
    const std::string typed = text_of(VtoC_txt);
    state_.vtoc_len = std::int32_t(typed.size());
    state_.vtoc_saved = typed;
    if (typed.empty())
        return;
    set_text_if_changed(dES, working_figure(typed));
    // A figure that is no integer throws from here, leaving txtNN as it was.
    const std::string result = nearest_value(typed, series);
    set_text_if_changed(txtNN, result);
}

void TVtoC::butE12SClick() { look_up(Series::E12); }
void TVtoC::butE24SClick() { look_up(Series::E24); }

void TVtoC::Button2Click() { set_text_if_changed(VtoC_txt, text_of(txtNN)); }

} // namespace vellisk
