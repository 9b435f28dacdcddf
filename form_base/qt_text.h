// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>
#include <string>
#include <string_view>

#include "model/tcolor.h"

// Conversions at the boundary between Qt and the rules: the rules speak
// single-byte Latin-1 text and 0x00BBGGRR colours.
namespace vellisk {

inline std::string to_latin1(const QString& text)
{
    // Characters outside Latin-1 become '?', which no rule reads as a digit.
    return text.toLatin1().toStdString();
}

inline QString from_latin1(std::string_view text)
{
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

inline QColor to_qcolor(TColor c) { return QColor(red_of(c), green_of(c), blue_of(c)); }
inline TColor to_tcolor(const QColor& c) { return rgb(c.red(), c.green(), c.blue()); }

} // namespace vellisk
