// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/divider_page.h"

#include <QComboBox>
#include <QLineEdit>

#include "workbench/find_page.h"
#include "workbench/parts_page.h"
#include "workbench/rules/divider_rules.h"
#include "workbench/rules/find_rules.h"
#include "workbench/rules/names.h"

namespace vellisk::workbench {

DividerPage::DividerPage(const PartsPage* parts, QWidget* parent)
    : Page(QStringLiteral("divider"), parent), parts_(parts)
{
    QStringList forms;
    for (const std::string_view form : divider_form_names)
        forms << QString::fromUtf8(form.data(), qsizetype(form.size()));
    form_ = add_list(names::div_form, tr("&Wanted:"), forms);
    ratio_ = add_line(names::div_ratio, tr("&Ratio R2/(R1+R2):"), tr("above 0 and below 1, such as 0.25"));
    in_ = add_line(names::div_in, tr("&Input voltage:"), tr("5, 3.3 V, 12V"));
    out_ = add_line(names::div_out, tr("&Output voltage:"), tr("the voltage wanted at the tap or the output"));
    ref_ = add_line(names::div_ref, tr("Re&ference voltage:"), tr("the regulator's, such as 0.8 or 1.25"));
    adj_current_ = add_line(names::div_adj_current, tr("Adjust pin &current:"), tr("50 µA when empty"));
    total_ = add_line(names::div_total, tr("&Aim for R1+R2:"), tr("none when empty"));
    source_ = add_list(names::div_series, tr("&Parts from:"), part_sources());
    source_->setCurrentText(QStringLiteral("E24"));
    min_ = add_line(names::div_min, tr("S&mallest part:"), tr("1 kΩ when empty"));
    max_ = add_line(names::div_max, tr("La&rgest part:"), tr("1 MΩ when empty"));
    answers_ = add_answers(names::div_answers, tr("A&nswers:"), divider_fields(), {});
    connect(parts_, &PartsPage::parts_changed, this, [this] {
        if (source_->currentText() == QString::fromUtf8(my_parts_source.data()))
            refresh();
    });
    remember_fields();
}

void DividerPage::refresh()
{
    DividerInputs inputs;
    inputs.form = DividerForm(std::max(0, form_->currentIndex()));
    const bool own = source_->currentText() == QString::fromUtf8(my_parts_source.data());
    for (QLineEdit* field : {ratio_, in_, out_, ref_, adj_current_, total_})
        field->setEnabled(divider_uses(inputs.form, field->objectName().toStdString()));
    min_->setEnabled(!own);
    max_->setEnabled(!own);
    inputs.ratio = ratio_->text().toStdString();
    inputs.input = in_->text().toStdString();
    inputs.output = out_->text().toStdString();
    inputs.reference = ref_->text().toStdString();
    inputs.adjust_current = adj_current_->text().toStdString();
    inputs.total = total_->text().toStdString();
    inputs.source = source_->currentText().toStdString();
    inputs.min = min_->text().toStdString();
    inputs.max = max_->text().toStdString();
    inputs.stock_file = parts_->stock_file();
    ask(*answers_, divider_question(inputs));
}

} // namespace vellisk::workbench
