// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/markings_page.h"

#include <QLineEdit>

#include "workbench/rules/marking_rules.h"
#include "workbench/rules/names.h"

namespace vellisk::workbench {

MarkingsPage::MarkingsPage(QWidget* parent) : Page(QStringLiteral("markings"), parent)
{
    input_ = add_line(names::mark_input, tr("&Code:"), tr("band colours (yellow violet red gold) or an SMD marking (472)"));
    readings_ = add_answers(names::mark_answers, tr("&Readings:"), {}, names::mark_input);
    start_form();
    value_ = add_line(names::mark_value, tr("&Value:"), tr("any notation: 4k7, 470, 2.2 MΩ"));
    codes_ = add_answers(names::mark_codes, tr("C&odes:"), {}, names::mark_value);
    remember_fields();
}

void MarkingsPage::refresh()
{
    ask(*readings_, marking_question(input_->text().toStdString()));
    ask(*codes_, codes_question(value_->text().toStdString()));
}

MeasuredPage::MeasuredPage(QWidget* parent) : Page(QStringLiteral("measured"), parent)
{
    reading_ = add_line(names::meas_reading, tr("&Meter reads:"), tr("4.68k, 99.2 Ω"));
    accuracy_ = add_line(names::meas_accuracy, tr("Meter &accuracy:"), tr("1 % when empty"));
    code_ = add_line(names::meas_code, tr("&Code on the part:"), tr("bands or a marking, if you like"));
    answers_ = add_answers(names::meas_answers, tr("A&nswers:"), measured_fields(), names::meas_reading);
    remember_fields();
}

void MeasuredPage::refresh()
{
    MeasuredInputs inputs;
    inputs.reading = reading_->text().toStdString();
    inputs.accuracy = accuracy_->text().toStdString();
    inputs.code = code_->text().toStdString();
    ask(*answers_, measured_question(inputs));
}

} // namespace vellisk::workbench
