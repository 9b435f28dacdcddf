// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/find_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

#include "workbench/parts_page.h"
#include "workbench/rules/find_rules.h"
#include "workbench/rules/names.h"

namespace vellisk::workbench {

// Gathers what a search for a network of parts needs and asks it as one question. The constructor
// builds the fields and the answers view; from then on a changed field leads through Page to
// refresh, which reads the whole form afresh and passes it to ask. The source list also decides
// whether the range fields are enabled, and it is compared by its text, so the last entry here and
// the tests below must use the same string.
QStringList part_sources()
{
    return {QStringLiteral("E3"),  QStringLiteral("E6"),  QStringLiteral("E12"), QStringLiteral("E24"),
            QStringLiteral("E48"), QStringLiteral("E96"), QStringLiteral("E192"), QString::fromUtf8(my_parts_source.data())};
}

FindPage::FindPage(const PartsPage* parts, QWidget* parent) : Page(QStringLiteral("find"), parent), parts_(parts)
{
    target_ = add_line(names::find_target, tr("&Value wanted:"), tr("any notation: 1234, 4k7, 2.2 MΩ"));
    count_ = add_spin(names::find_parts, tr("Up to &how many parts:"), 1, 4, 3);
    exclude_ = add_line(names::find_exclude, tr("&Leave out:"), tr("values, separated by spaces or commas"));
    not_target_ = add_check(names::find_not_target, tr("Leave the value wanted &itself out"));
    tolerance_ = add_line(names::find_tolerance, tr("Parts' &tolerance:"), tr("the series' own when empty"));
    side_form();
    source_ = add_list(names::find_series, tr("&Parts from:"), part_sources());
    source_->setCurrentText(QStringLiteral("E24"));
    min_ = add_line(names::find_min, tr("S&mallest part:"), tr("1 Ω when empty"));
    max_ = add_line(names::find_max, tr("La&rgest part:"), tr("10 MΩ when empty"));
    ranked_ = add_spin(names::find_count, tr("Answers for &each count:"), 1, 20, 1);
    ranked_->setToolTip(tr("The best first, then the next best, each a network of its own"));
    // A hidden field keeps its value, and refresh still reads it: 1, unless a restored setting
    // says otherwise.
    show_field(names::find_count, command_takes("combine", "count"));
    answers_ = add_answers(names::find_answers, tr("&Answers:"), find_fields(), names::find_target);
    // A change to the stock asks again only while the stock is the chosen source; with a series
    // chosen, the answers shown stay as they are.
    connect(parts_, &PartsPage::parts_changed, this, [this] {
        if (source_->currentText() == QString::fromUtf8(my_parts_source.data()))
            refresh();
    });
    // Last, because it calls refresh, which uses every widget made above.
    remember_fields();
}

void FindPage::refresh()
{
    const bool own = source_->currentText() == QString::fromUtf8(my_parts_source.data());
    // A stock list names its parts: the range does not apply to it.
    min_->setEnabled(!own);
    max_->setEnabled(!own);
    FindInputs inputs;
    inputs.target = target_->text().toStdString();
    inputs.source = source_->currentText().toStdString();
    inputs.min = min_->text().toStdString();
    inputs.max = max_->text().toStdString();
    inputs.parts = count_->value();
    inputs.exclude = exclude_->text().toStdString();
    inputs.not_target = not_target_->isChecked();
    inputs.tolerance = tolerance_->text().toStdString();
    inputs.count = ranked_->value();
    inputs.stock_file = parts_->stock_file();
    ask(*answers_, find_question(inputs));
}

} // namespace vellisk::workbench
