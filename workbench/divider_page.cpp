// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/divider_page.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

#include "workbench/find_page.h"
#include "workbench/parts_page.h"
#include "workbench/rules/divider_rules.h"
#include "workbench/rules/find_rules.h"
#include "workbench/rules/names.h"

namespace vellisk::workbench {

// Builds the form for a resistor divider question and turns its fields into that question. refresh
// starts from the widgets each time: it reads the chosen form, shows the fields that apply,
// collects the texts and passes the question to the answers list. It also runs when the parts page
// changes while the user's own parts are the source. `parts` is used without a null check, here
// and in refresh, so it must be a live page for as long as this one is.
DividerPage::DividerPage(const PartsPage* parts, QWidget* parent)
    : Page(QStringLiteral("divider"), parent), parts_(parts)
{
    QStringList forms;
    for (const std::string_view form : divider_form_names)
        forms << QString::fromUtf8(form.data(), qsizetype(form.size()));
    // refresh casts the list's index straight to DividerForm, so the names must stay in the order
    // of the enum's values.
    form_ = add_list(names::div_form, tr("&Wanted:"), forms);
    ratio_ = add_line(names::div_ratio, tr("&Ratio R2/(R1+R2):"), tr("above 0 and below 1, such as 0.25"));
    in_ = add_line(names::div_in, tr("&Input voltage:"), tr("5, 3.3 V, 12V"));
    ref_ = add_line(names::div_ref, tr("Re&ference voltage:"), tr("the regulator's, such as 0.8 or 1.25"));
    out_ = add_line(names::div_out, tr("&Output voltage:"), tr("the voltage wanted at the tap or the output"));
    adj_current_ = add_line(names::div_adj_current, tr("Adjust pin &current:"), tr("50 µA when empty"));
    total_ = add_line(names::div_total, tr("&Aim for R1+R2:"), tr("none when empty"));
    current_ = add_line(names::div_current, tr("Aim for the c&urrent:"), tr("none when empty; 1m is 1 mA"));
    side_form();
    source_ = add_list(names::div_series, tr("&Parts from:"), part_sources());
    source_->setCurrentText(QStringLiteral("E24"));
    min_ = add_line(names::div_min, tr("S&mallest part:"), tr("1 kΩ when empty"));
    max_ = add_line(names::div_max, tr("La&rgest part:"), tr("1 MΩ when empty"));
    exclude_ = add_line(names::div_exclude, tr("Lea&ve out:"), tr("values, separated by spaces or commas"));
    tolerance_ = add_line(names::div_tolerance, tr("Parts' &tolerance:"), tr("the series' own when empty"));
    r1_ = add_line(names::div_r1, tr("R&1 held at:"), tr("a value you have, or empty"));
    r2_ = add_line(names::div_r2, tr("R&2 held at:"), tr("a value you have, or empty"));
    ranked_ = add_spin(names::div_count, tr("Answers for &each count:"), 1, 20, 1);
    // Whether the command takes a count does not depend on the form, so this is settled once here
    // and not in refresh.
    show_field(names::div_count, command_takes("divider", "count"));
    answers_ = add_answers(names::div_answers, tr("A&nswers:"), divider_fields(), {});
    connect(parts_, &PartsPage::parts_changed, this, [this] {
        // With another source chosen, a change of the parts asks nothing again.
        if (source_->currentText() == QString::fromUtf8(my_parts_source.data()))
            refresh();
    });
    remember_fields();
}

void DividerPage::refresh()
{
    DividerInputs inputs;
    // A list without a current entry gives -1, which is taken as the first form.
    inputs.form = DividerForm(std::max(0, form_->currentIndex()));
    // Only the pointer is passed, so the source's name must end in a NUL.
    const bool own = source_->currentText() == QString::fromUtf8(my_parts_source.data());
    // Only the fields the chosen form asks for are shown, and those only
    // where this build's divider takes their option.
    const std::pair<QLineEdit*, std::string_view> optional[] = {
        {adj_current_, "adj-current"}, {total_, "total"}, {current_, "current"}, {r1_, "r1"}, {r2_, "r2"}};
    // The object name is the key for both divider_uses and show_field. Ratio, input, output and
    // reference are not in the table above, so the form alone decides on them; r1, for one, also
    // needs the command to take "r1". A new optional field belongs in both lists.
    for (QLineEdit* field : {ratio_, in_, out_, ref_, adj_current_, total_, current_, r1_, r2_}) {
        const std::string name = field->objectName().toStdString();
        bool shown = divider_uses(inputs.form, name);
        for (const auto& [optional_field, option] : optional)
            if (field == optional_field && !command_takes("divider", option))
                shown = false;
        show_field(name, shown);
    }
    // Own parts switch the two limits off but do not clear them, so their texts are back in use
    // when another source is chosen.
    min_->setEnabled(!own);
    max_->setEnabled(!own);
    // Texts are passed on as typed, those of hidden and disabled fields included; no number is
    // parsed or checked here.
    inputs.ratio = ratio_->text().toStdString();
    inputs.input = in_->text().toStdString();
    inputs.output = out_->text().toStdString();
    inputs.reference = ref_->text().toStdString();
    inputs.adjust_current = adj_current_->text().toStdString();
    inputs.total = total_->text().toStdString();
    inputs.current = current_->text().toStdString();
    inputs.r1 = r1_->text().toStdString();
    inputs.r2 = r2_->text().toStdString();
    inputs.exclude = exclude_->text().toStdString();
    inputs.tolerance = tolerance_->text().toStdString();
    inputs.source = source_->currentText().toStdString();
    inputs.min = min_->text().toStdString();
    inputs.max = max_->text().toStdString();
    // Filled in whichever source is chosen; inputs.source tells which one that is.
    inputs.stock_file = parts_->stock_file();
    inputs.count = ranked_->value();
    ask(*answers_, divider_question(inputs));
}

} // namespace vellisk::workbench
