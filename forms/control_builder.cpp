// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/control_builder.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "accessibility/accessibility.h"
#include "colour_scheme/readable_text.h"
#include "form_base/fit_to_text.h"
#include "form_base/qt_text.h"
#include "form_base/shape.h"
#include "form_base/text_sync.h"
#include "forms/control_keys.h"
#include "forms/fonts.h"
#include "forms/lazy_completion.h"

namespace vellisk {

namespace {

QWidget* make_widget(const ControlRow& row, QWidget* parent)
{
    switch (row.kind) {
    case Kind::Shape: {
        auto* shape = new Shape(parent);
        if (row.colour)
            shape->setBrushColor(to_qcolor(*row.colour));
        return shape;
    }
    case Kind::Label: {
        auto* label = new QLabel(from_latin1(row.text), parent);
        // Labels are opaque: a later one hides what it overlaps.
        label->setAutoFillBackground(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(row.word_wrap);
        speak_signs_in_words(label);
        return label;
    }
    case Kind::Edit: {
        auto* edit = new QLineEdit(from_latin1(row.text), parent);
        edit->setReadOnly(row.read_only);
        return edit;
    }
    case Kind::ComboBox: {
        auto* combo = new QComboBox(parent);
        make_editable(combo);
        // Typing never adds an item; the lists hold exactly their table's items.
        combo->setInsertPolicy(QComboBox::NoInsert);
        for (const auto& item : row.items)
            combo->addItem(from_latin1(item));
        combo->setEditText(from_latin1(row.text));
        step_from_named_item(combo);
        return combo;
    }
    case Kind::CheckBox: return new QCheckBox(from_latin1(row.text), parent);
    case Kind::Button: {
        auto* button = new QPushButton(from_latin1(row.text), parent);
        press_on_enter(button);
        return button;
    }
    case Kind::Image: return new QLabel(parent);
    case Kind::Bevel: {
        auto* bevel = new QFrame(parent);
        bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
        return bevel;
    }
    case Kind::Timer:
    case Kind::Panel: break;
    }
    return nullptr;
}

bool is_windowed(Kind kind)
{
    return kind == Kind::Edit || kind == Kind::ComboBox || kind == Kind::CheckBox || kind == Kind::Button;
}

void apply_common(QWidget* widget, const ControlRow& row)
{
    if (row.font)
        widget->setFont(make_font(*row.font));
    if (row.text_colour) {
        // A designed colour on a face that follows the desktop.
        keep_text_readable(widget, *row.text_colour, std::nullopt);
    }
    if (row.hand_cursor)
        widget->setCursor(Qt::PointingHandCursor);
    if (!row.hint.empty())
        widget->setToolTip(from_latin1(row.hint));
    if (row.right_to_left_reading && QLocale::system().textDirection() == Qt::RightToLeft) {
        widget->setLayoutDirection(Qt::RightToLeft);
        // A box lays its text out by the text's own direction, and numbers
        // read left to right: right alignment has to be asked for outright.
        if (auto* edit = qobject_cast<QLineEdit*>(widget))
            edit->setAlignment(Qt::AlignAbsolute | Qt::AlignRight | Qt::AlignVCenter);
    }
    if (row.kind == Kind::Panel && row.colour)
        set_background(widget, *row.colour);

    const Rect& r = row.place;
    if (row.kind == Kind::Label && r.width == 0) {
        // A label without a width takes the width of its text.
        widget->setProperty(fits_text_property, true);
        widget->move(r.left, r.top);
        fit_to_text(static_cast<QLabel*>(widget));
    } else {
        widget->setGeometry(r.left, r.top, r.width, r.height);
    }
    if (row.word_wrap && widget->hasHeightForWidth()) {
        // Our stand-in fonts are not the designed ones: let a wrapped text grow
        // downwards rather than lose its last line.
        widget->resize(r.width, std::max(r.height, widget->heightForWidth(r.width)));
    }
    if (!is_windowed(row.kind))
        widget->setFocusPolicy(Qt::NoFocus);
    // A control of a hidden parent shows along with it rather than now:
    // showing it at once would also polish it and measure its text, work that
    // a panel nobody sees yet can skip.
    if (!row.visible)
        widget->hide();
    else if (widget->parentWidget()->isVisible())
        widget->show();
}

void make_timer(const ControlRow& row, QWidget* parent)
{
    auto* timer = new QTimer(parent);
    timer->setObjectName(from_latin1(row.name));
    timer->setInterval(row.interval_ms);
    timer->start();
}

} // namespace

void build_controls(QWidget* parent, std::span<const ControlRow> rows,
                    const std::map<std::string_view, QWidget*>& panels)
{
    // Every window is built here, so here screen readers learn our widgets.
    install_accessibility();

    std::vector<std::pair<int, QWidget*>> tab_chain;
    std::vector<QWidget*> windowed;

    for (const auto& row : rows) {
        if (row.kind == Kind::Timer) {
            make_timer(row, parent);
            continue;
        }
        QWidget* widget = nullptr;
        if (row.kind == Kind::Panel) {
            widget = panels.at(row.name);
            widget->setParent(parent);
        } else {
            widget = make_widget(row, parent);
        }
        widget->setObjectName(from_latin1(row.name));
        apply_common(widget, row);
        if (is_windowed(row.kind) || row.kind == Kind::Panel)
            windowed.push_back(widget);
        if (is_windowed(row.kind) && row.tab_order >= 0)
            tab_chain.emplace_back(row.tab_order, widget);
    }

    for (QWidget* widget : windowed)
        widget->raise();

    std::stable_sort(tab_chain.begin(), tab_chain.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < tab_chain.size(); ++i)
        QWidget::setTabOrder(tab_chain[i - 1].second, tab_chain[i].second);
}

void build_panel(QWidget* panel, const PanelFrame& frame, std::span<const ControlRow> rows)
{
    panel->setObjectName(from_latin1(frame.name));
    panel->resize(frame.width, frame.height);
    set_background(panel, frame.background);
    build_controls(panel, rows);
}

void set_background(QWidget* widget, TColor colour)
{
    // Text drawn on a fixed colour must read on it whatever the desktop's scheme.
    keep_text_readable(widget, std::nullopt, colour);
    widget->setAutoFillBackground(true);
}

void disconnect_controls(QObject* panel)
{
    for (QObject* child : panel->findChildren<QObject*>())
        QObject::disconnect(child, nullptr, panel, nullptr);
}

void apply_overrides(QWidget* panel, std::span<const ControlOverride> overrides)
{
    for (const auto& o : overrides) {
        auto* widget = control<QWidget>(panel, o.name);
        if (o.width)
            widget->resize(*o.width, widget->height());
        if (o.text) {
            if (auto* edit = qobject_cast<QLineEdit*>(widget))
                edit->setText(from_latin1(*o.text));
            else if (auto* label = qobject_cast<QLabel*>(widget)) {
                set_text_if_changed(label, *o.text);
                speak_signs_in_words(label);
            }
            else if (auto* button = qobject_cast<QAbstractButton*>(widget))
                button->setText(from_latin1(*o.text));
        }
        if (o.visible)
            widget->setVisible(*o.visible);
    }
}

} // namespace vellisk
