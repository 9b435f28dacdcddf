// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>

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
    box.exec();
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
    box.exec();
}

} // namespace vellisk
