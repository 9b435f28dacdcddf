// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility/readable_text.h"

#include <QApplication>
#include <QEvent>
#include <QPalette>
#include <QWidget>

#include "accessibility/contrast.h"
#include "forms/qt_text.h"

namespace vellisk {

namespace {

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
        const TColor background = fixed_background_ ? *fixed_background_
                                                     : to_tcolor(widget->palette().color(QPalette::Window));
        const TColor wanted =
            designed_ ? readable_on(*designed_, background)
                      : readable_text_on(to_tcolor(QApplication::palette(widget).color(QPalette::WindowText)),
                                         background);
        // Setting what it already has would only come back here.
        if (to_tcolor(widget->palette().color(QPalette::WindowText)) == wanted
            && widget->palette().isBrushSet(QPalette::Active, QPalette::WindowText))
            return;
        // Only the roles set here are the widget's own: the rest keep
        // following the parent when the desktop's scheme changes.
        QPalette own;
        if (fixed_background_)
            own.setColor(QPalette::Window, to_qcolor(*fixed_background_));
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
