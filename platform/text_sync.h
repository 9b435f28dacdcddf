#pragma once

#include <QLabel>
#include <QLineEdit>
#include <string_view>

#include "platform/qt_text.h"

// Writing a text a control already shows would still repaint it; the timers
// write every tick, so an idle panel stays quiet only if they skip equal texts.
namespace vellisk {

// The table builder marks labels that size themselves to their text.
inline constexpr char auto_size_property[] = "autoSize";

template <class Control>
void set_text_if_changed(Control* control, std::string_view text)
{
    const QString wanted = from_latin1(text);
    if (control->text() == wanted)
        return;
    control->setText(wanted);
    if (control->property(auto_size_property).toBool())
        control->adjustSize();
}

template <class Control>
std::string text_of(const Control* control)
{
    return to_latin1(control->text());
}

} // namespace vellisk
