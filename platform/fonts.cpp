/*
 * Registers fallback families for three font names and builds a QFont from a FontSpec.
 */
#include "platform/fonts.h"

#include <QStringList>

namespace vellisk {

void install_font_substitutes()
{
    const QStringList sans{"Liberation Sans", "Arimo", "DejaVu Sans"};
    QFont::insertSubstitutions("MS Sans Serif", sans);
    QFont::insertSubstitutions("System", sans);
    QFont::insertSubstitutions("Courier", {"Liberation Mono", "Cousine", "DejaVu Sans Mono"});
}

QFont make_font(const FontSpec& spec)
{
    QFont font(QString::fromLatin1(spec.family.data(), qsizetype(spec.family.size())));
    // Guides Qt's choice when neither the family nor its substitutes are installed.
    font.setStyleHint(spec.family == "Courier" ? QFont::TypeWriter : QFont::SansSerif);
    // Pixels, unlike points, do not scale with the screen's DPI.
    font.setPixelSize(spec.pixel_height);
    font.setBold(spec.bold);
    font.setUnderline(spec.underline);
    return font;
}

} // namespace vellisk
