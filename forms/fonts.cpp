// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/fonts.h"

#include <QFontDatabase>
#include <QHash>
#include <QStringList>

#include "form_base/qt_text.h"

namespace vellisk {

namespace {

// The faces that stand in when a designed face is missing, best first.
const QHash<QString, QStringList>& stand_ins()
{
    static const QHash<QString, QStringList> faces{
        {"MS Sans Serif", {"Liberation Sans", "Arimo", "DejaVu Sans"}},
        {"System", {"Liberation Sans", "Arimo", "DejaVu Sans"}},
        {"Courier", {"Liberation Mono", "Cousine", "DejaVu Sans Mono"}},
    };
    return faces;
}

// The face a designed one resolves to on this machine, decided once: asking
// the font system to search for a missing face costs time at every new size.
QString resolved_family(const QString& designed)
{
    static QHash<QString, QString> resolved;
    if (const auto found = resolved.constFind(designed); found != resolved.constEnd())
        return *found;
    // Looked up in the installed list rather than with hasFamily(), which runs
    // the whole fontconfig rule set for every name it is asked about: several
    // milliseconds each, on the way to the first window.
    const QStringList installed = QFontDatabase::families();
    const auto is_installed = [&](const QString& family) { return installed.contains(family, Qt::CaseInsensitive); };
    QString family = designed;
    if (!is_installed(designed)) {
        for (const QString& stand_in : stand_ins().value(designed))
            if (is_installed(stand_in)) {
                family = stand_in;
                break;
            }
    }
    resolved.insert(designed, family);
    return family;
}

} // namespace

void install_font_substitutes()
{
    // Fonts asked for by their designed names elsewhere still find a stand-in.
    for (auto it = stand_ins().cbegin(); it != stand_ins().cend(); ++it)
        QFont::insertSubstitutions(it.key(), it.value());
}

QFont make_font(const FontChoice& choice)
{
    QFont font(resolved_family(from_latin1(choice.family)));
    font.setStyleHint(choice.family == "Courier" ? QFont::TypeWriter : QFont::SansSerif);
    font.setPixelSize(choice.pixel_height);
    font.setBold(choice.bold);
    font.setUnderline(choice.underline);
    return font;
}

} // namespace vellisk
