// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/markings_page.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

#include "form_base/qt_text.h"
#include "model/colour_table.h"

#include "workbench/rules/marking_rules.h"
#include "workbench/rules/names.h"

namespace vellisk::workbench {

namespace {

// A square of the colour, outlined so that black and white show on any scheme.
QIcon swatch_icon(QColor colour)
{
    QPixmap square(16, 16);
    // A new pixmap's pixels are undefined until it is filled.
    square.fill(Qt::transparent);
    QPainter painter(&square);
    painter.setPen(QColor(128, 128, 128));
    painter.setBrush(colour);
    // A pen one pixel wide draws its right and bottom edges one pixel beyond the size given, so 15
    // by 15 covers pixels 0 to 15 and just fills the square.
    painter.drawRect(0, 0, 15, 15);
    return QIcon(square);
}

} // namespace

// Two independent halves share the page, each a form with its answers beneath: a code and its
// readings, then a value and its codes. Calls to add_ methods run in the order shown on screen.
MarkingsPage::MarkingsPage(QWidget* parent) : Page(QStringLiteral("markings"), parent)
{
    input_ = add_line(names::mark_input, tr("&Code:"), tr("band colours (yellow violet red gold) or an SMD marking (472)"));
    // The band colours to pick from, in the colour code's order: each adds its word.
    auto* swatches = new QWidget(this);
    auto* row = new QHBoxLayout(swatches);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    for (const ColourRow& colour : colour_rows) {
        const QString word = QString::fromUtf8(colour.list_name.data(), qsizetype(colour.list_name.size())).toLower();
        auto* swatch = new QToolButton(swatches);
        swatch->setObjectName(QStringLiteral("markSwatch_") + word);
        swatch->setIcon(swatch_icon(to_qcolor(colour.display)));
        swatch->setToolTip(word);
        swatch->setAccessibleName(tr("Add a %1 band").arg(word));
        swatch->setAutoRaise(true);
        row->addWidget(swatch);
        // Setting the text sends textChanged, so a click is saved and asked just like typing. The
        // trim keeps a trailing space from doubling: "yellow violet " and a click on red give
        // "yellow violet red".
        connect(swatch, &QToolButton::clicked, this, [this, word] {
            const QString text = input_->text().trimmed();
            input_->setText(text.isEmpty() ? word : text + QLatin1Char(' ') + word);
        });
    }
    row->addStretch(1);
    // A helper row is not among the remembered fields: only the text that the swatches write is
    // saved.
    add_helper_row(tr("Bands:"), swatches);
    readings_ = add_answers(names::mark_answers, tr("&Readings:"), {}, names::mark_input);
    // The second form has to start after the first answers are added, since it goes to the bottom
    // of the column; the fields that follow then land in it.
    start_form();
    value_ = add_line(names::mark_value, tr("&Value:"), tr("any notation: 4k7, 470, 2.2 MΩ"));
    tolerance_ = add_line(names::mark_tolerance, tr("&Tolerance:"), tr("for the tolerance band: 5%, 1%"));
    codes_ = add_answers(names::mark_codes, tr("C&odes:"), codes_fields(), names::mark_value);
    remember_fields();
}

// An edit in either half asks both questions again. Each answers view has its own runner, so
// neither question replaces the other.
void MarkingsPage::refresh()
{
    ask(*readings_, marking_question(input_->text().toStdString()));
    ask(*codes_, codes_question(value_->text().toStdString(), tolerance_->text().toStdString()));
}

MeasuredPage::MeasuredPage(QWidget* parent) : Page(QStringLiteral("measured"), parent)
{
    reading_ = add_line(names::meas_reading, tr("&Meter reads:"), tr("4.68k, 99.2 Ω"));
    accuracy_ = add_line(names::meas_accuracy, tr("Meter &accuracy:"), tr("1 % when empty"));
    code_ = add_line(names::meas_code, tr("&Code on the part:"), tr("bands or a marking, if you like"));
    // The first entry is translated, so refresh tells it by its index and never passes its text
    // on; the other entries are passed as they read.
    series_ = add_list(names::meas_series, tr("Could be from &series:"),
                       {tr("E24 and E96"), QStringLiteral("E3"), QStringLiteral("E6"), QStringLiteral("E12"),
                        QStringLiteral("E24"), QStringLiteral("E48"), QStringLiteral("E96"), QStringLiteral("E192")});
    answers_ = add_answers(names::meas_answers, tr("A&nswers:"), measured_fields(), names::meas_reading);
    remember_fields();
}

void MeasuredPage::refresh()
{
    MeasuredInputs inputs;
    inputs.reading = reading_->text().toStdString();
    inputs.accuracy = accuracy_->text().toStdString();
    inputs.code = code_->text().toStdString();
    // The first item is the command's own default.
    if (series_->currentIndex() > 0)
        inputs.series = series_->currentText().toStdString();
    // The code travels as separate words tied to its field, so that ask clears the message under
    // that field, and page_answer has the words at hand when it settles where a new message
    // belongs.
    ask(*answers_, measured_question(inputs), {{names::meas_code, listed_words(inputs.code)}});
}

} // namespace vellisk::workbench
