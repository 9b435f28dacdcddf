// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <string_view>
#include <type_traits>

#include "form_base/fit_to_text.h"
#include "form_base/qt_text.h"

// Writing a text a control already shows would still repaint it; the timers
// write every tick, so an idle panel stays quiet only if they skip equal texts.
namespace vellisk {

// Set on a label placed without a width: it takes the width of its text, now
// and after each new text.
inline constexpr char fits_text_property[] = "fitsText";

template <class Control>
void set_text_if_changed(Control* control, std::string_view text)
{
    const QString wanted = from_latin1(text);
    if (control->text() == wanted)
        return;
    control->setText(wanted);
    if constexpr (std::is_base_of_v<QLabel, Control>)
        if (control->property(fits_text_property).toBool())
            fit_to_text(control);
}

template <class Control>
std::string text_of(const Control* control)
{
    return to_latin1(control->text());
}

} // namespace vellisk
