// SPDX-License-Identifier: GPL-3.0-or-later
#include "colour_scheme/readable_text.h"

#include <QApplication>
#include <QEvent>
#include <QPalette>
#include <QWidget>

#include "colour_scheme/contrast.h"
#include "form_base/qt_text.h"

namespace vellisk {

namespace {

bool is_dark(const QPalette& scheme)
{
    return is_dark_scheme(to_tcolor(scheme.color(QPalette::Window)), to_tcolor(scheme.color(QPalette::WindowText)));
}

// A fixed background is designed for a light scheme; a dark scheme gets its dark tone.
TColor background_for(TColor designed, const QPalette& scheme)
{
    if (!is_dark(scheme))
        return designed;
    return dark_tone_of(designed, to_tcolor(scheme.color(QPalette::Window)),
                        to_tcolor(scheme.color(QPalette::WindowText)));
}

class ReadableText : public QObject {
public:
    static constexpr const char* name = "vellisk_readable_text";

    explicit ReadableText(QWidget* widget) : QObject(widget)
    {
        setObjectName(QLatin1String(name));
        widget->installEventFilter(this);
    }

    void follow(QWidget* widget, std::optional<TColor> designed, std::optional<TColor> fixed_background)
    {
        designed_ = designed;
        fixed_background_ = fixed_background;
        apply(widget);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange)
            apply(static_cast<QWidget*>(watched));
        return QObject::eventFilter(watched, event);
    }

private:
    void apply(QWidget* widget) const
    {
        const QPalette desktop = QApplication::palette(widget);
        std::optional<TColor> own_background;
        if (fixed_background_)
            own_background = background_for(*fixed_background_, desktop);
        const TColor background = own_background ? *own_background
                                                 : to_tcolor(widget->palette().color(QPalette::Window));
        // A designed colour that a dark scheme has to lift becomes a light tone
        // of itself, as light as the dark scheme's own text reads.
        const TColor wanted =
            designed_ ? readable_on(*designed_, background, is_dark(desktop) ? enhanced_contrast : readable_contrast)
                      : readable_text_on(to_tcolor(desktop.color(QPalette::WindowText)), background);
        // Setting what it already has would only come back here.
        const QPalette& now = widget->palette();
        if (to_tcolor(now.color(QPalette::WindowText)) == wanted
            && now.isBrushSet(QPalette::Active, QPalette::WindowText)
            && (!own_background || to_tcolor(now.color(QPalette::Window)) == *own_background))
            return;
        // Only the roles set here are the widget's own: the rest keep
        // following the parent when the desktop's scheme changes.
        QPalette own;
        if (own_background)
            own.setColor(QPalette::Window, to_qcolor(*own_background));
        own.setColor(QPalette::WindowText, to_qcolor(wanted));
        widget->setPalette(own);
    }

    std::optional<TColor> designed_;
    std::optional<TColor> fixed_background_;
};

} // namespace

void keep_text_readable(QWidget* widget, std::optional<TColor> designed, std::optional<TColor> fixed_background)
{
    // A widget coloured twice (a panel by itself, then by its host) keeps one watcher.
    auto* watcher = static_cast<ReadableText*>(
        widget->findChild<QObject*>(QLatin1String(ReadableText::name), Qt::FindDirectChildrenOnly));
    if (!watcher)
        watcher = new ReadableText(widget);
    watcher->follow(widget, designed, fixed_background);
}

} // namespace vellisk
