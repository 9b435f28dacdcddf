// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/locale_separators.h"

#include <QLocale>

namespace vellisk {

namespace {

// A setting as the single-byte text the rules read. Unicode's narrow and plain
// no-break spaces are the one byte 0xA0 in Latin-1, as on an ANSI desktop.
std::optional<std::string> single_byte(const QString& setting)
{
    std::string bytes;
    for (const QChar c : setting) {
        const char16_t u = c.unicode();
        if (u == 0x202F || u == 0x00A0)
            bytes += '\xA0';
        else if (u <= 0xFF)
            bytes += char(u);
        else
            return std::nullopt;
    }
    return bytes;
}

} // namespace

Separators separators_of(const QLocale& locale)
{
    return separators_from_settings(single_byte(locale.decimalPoint()), single_byte(locale.groupSeparator()));
}

void follow_system_separators() { set_current_separators(separators_of(QLocale::system())); }

} // namespace vellisk
