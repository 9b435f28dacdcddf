#include "platform/locale_separators.h"

#include <QCoreApplication>
#include <QEvent>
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

LocaleSeparatorWatcher::LocaleSeparatorWatcher(QObject* parent) : QObject(parent)
{
    set_current_separators(separators_of(QLocale::system()));
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

bool LocaleSeparatorWatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::LocaleChange && watched == QCoreApplication::instance())
        set_current_separators(separators_of(QLocale::system()));
    return QObject::eventFilter(watched, event);
}

} // namespace vellisk
