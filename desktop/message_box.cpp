// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>

#include "desktop/focus_history.h"
#include "desktop/window_placement.h"
#include "form_base/qt_text.h"
#include "model/number_text.h"

namespace vellisk {

namespace {

MessageSink& sink()
{
    static MessageSink installed;
    return installed;
}

QString application_title() { return QGuiApplication::applicationDisplayName(); }

// Shows `box` until it is answered, then gives the focus back to the control
// that had it: the desktop would hand it to whichever window it likes, and
// in that window to a menu bar the user only passed through.
void show_until_answered(QMessageBox& box)
{
    const QPointer<QWidget> back = last_focused_control();
    box.exec();
    give_focus_back(back);
}

} // namespace

void set_message_sink(MessageSink new_sink) { sink() = std::move(new_sink); }

void report_error(std::string_view message)
{
    const std::string text = error_box_text(message);
    if (sink()) {
        sink()(BoxKind::Error, text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, application_title(), from_latin1(text), QMessageBox::Ok);
    show_until_answered(box);
}

void show_message(std::string_view text)
{
    if (sink()) {
        sink()(BoxKind::Message, std::string(text));
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, application_title(), from_latin1(text), QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    // A message may hold what the user has to type elsewhere, such as the
    // website's address: its text can be selected and copied.
    box.setTextFormat(Qt::PlainText);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // A text wider than half the screen is wrapped by the box itself.
    centre_on_screen(&box);
    show_until_answered(box);
}

} // namespace vellisk
