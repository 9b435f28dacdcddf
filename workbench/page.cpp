// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/page.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include "workbench/rules/row_drawing.h"
#include "workbench/settings.h"

namespace vellisk::workbench {

namespace {

// Builds a page from forms, message labels and answer views, and carries a change in a field
// through to the rows shown. A change saves the field and calls the page's refresh, which hands a
// question to ask; the runner's output returns to show_answer, which fills the view and puts a
// message under its field or in the note below the answers. Fields, rows and messages are found by
// the name given to add_row, so a name must be unique in its page. A page's constructor adds its
// widgets first and calls remember_fields last.
QString qt(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// "vellisk combine 1k --series E12", a word with a space or quote in quotes.
QString command_text(const std::vector<std::string>& arguments)
{
    QStringList words{QStringLiteral("vellisk")};
    for (const std::string& argument : arguments) {
        QString word = QString::fromStdString(argument);
        // An empty word needs quotes too, or it would vanish from the command. Within single
        // quotes a POSIX shell takes everything literally but the quote itself, which is therefore
        // closed, escaped and reopened: it's becomes 'it'\''s'.
        if (word.isEmpty() || word.contains(QRegularExpression(QStringLiteral("[\\s'\"$`\\\\]"))))
            word = QLatin1Char('\'') + word.replace(QLatin1Char('\''), QStringLiteral("'\\''")) + QLatin1Char('\'');
        words << word;
    }
    return words.join(QLatin1Char(' '));
}

// A message label wraps its lines, and its text can be selected to copy,
// only while it has a message: both are worked out through a text document,
// and start-up would lay out one for every empty label.
void show_text(QLabel* label, const QString& text)
{
    label->setWordWrap(!text.isEmpty());
    label->setTextInteractionFlags(text.isEmpty() ? Qt::NoTextInteraction : Qt::TextSelectableByMouse);
    label->setText(text);
    label->setVisible(!text.isEmpty());
}

} // namespace

Page::Page(const QString& group, QWidget* parent) : QWidget(parent), group_(group), column_(new QVBoxLayout(this))
{
    start_form();
}

// Opens a new row of forms below whatever the column holds so far. The row is empty when side_form
// runs, so its first form gets no gap before it.
void Page::start_form()
{
    forms_ = new QHBoxLayout;
    column_->addLayout(forms_);
    side_form();
}

// Rows added from here on go to the new form. Earlier rows can still be shown or hidden, because
// rows_ keeps each field's own form.
void Page::side_form()
{
    // A form's spacing would follow its parent's: the gap between two forms is an item of its own.
    if (forms_->count() > 0)
        forms_->addSpacing(24);
    form_ = new QFormLayout;
    form_->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    // Rows packed at the top, however tall the column beside it.
    auto* packed = new QVBoxLayout;
    packed->setContentsMargins(0, 0, 0, 0);
    packed->addLayout(form_);
    packed->addStretch(1);
    forms_->addLayout(packed, 1);
}

void Page::add_row(std::string_view name, const QString& label, QWidget* field)
{
    field->setObjectName(qt(name));
    // The message goes under its field, in a row of its own shown only
    // while there is a message.
    auto* message = new QLabel(this);
    message->setObjectName(qt(name) + QStringLiteral("Message"));
    message->setVisible(false);
    messages_.insert(qt(name), message);
    // A check box comes with no label, since it carries its own text; add_check then sets the
    // accessible name that this method leaves out.
    if (label.isEmpty()) {
        form_->addRow(field);
    } else {
        auto* caption = new QLabel(label, this);
        caption->setBuddy(field);
        form_->addRow(caption, field);
    }
    form_->addRow(QString(), message);
    rows_.insert(qt(name), {form_, field});
    // A screen reader should not get the shortcut mark or the colon: "&Value wanted:" becomes
    // "Value wanted".
    QString accessible = label;
    accessible.remove(QLatin1Char('&'));
    if (accessible.endsWith(QLatin1Char(':')))
        accessible.chop(1);
    if (!accessible.isEmpty())
        field->setAccessibleName(accessible);
    fields_.push_back(field);
}

void Page::show_field(std::string_view field, bool shown)
{
    const auto row = rows_.value(qt(field));
    if (!row.first)
        return;
    row.first->setRowVisible(row.second, shown);
    // Its message row goes with it, and comes back only with a message.
    if (QLabel* message = messages_.value(qt(field)))
        row.first->setRowVisible(message, shown && !message->text().isEmpty());
}

void Page::add_helper_row(const QString& label, QWidget* helper) { form_->addRow(label, helper); }

QLineEdit* Page::add_line(std::string_view name, const QString& label, const QString& hint)
{
    auto* edit = new QLineEdit(this);
    edit->setPlaceholderText(hint);
    add_row(name, label, edit);
    edit->setAccessibleDescription(hint);
    connect(edit, &QLineEdit::textChanged, this, [this, edit] {
        changed(edit);
    });
    return edit;
}

QComboBox* Page::add_list(std::string_view name, const QString& label, const QStringList& items)
{
    auto* list = new QComboBox(this);
    // The first item added becomes the current one, so the list is filled before the signal is
    // connected; otherwise building the page would already call changed.
    list->addItems(items);
    add_row(name, label, list);
    connect(list, &QComboBox::currentIndexChanged, this, [this, list] {
        changed(list);
    });
    return list;
}

QSpinBox* Page::add_spin(std::string_view name, const QString& label, int low, int high, int value)
{
    auto* spin = new QSpinBox(this);
    spin->setRange(low, high);
    spin->setValue(value);
    add_row(name, label, spin);
    connect(spin, &QSpinBox::valueChanged, this, [this, spin] {
        changed(spin);
    });
    return spin;
}

QCheckBox* Page::add_check(std::string_view name, const QString& text)
{
    auto* check = new QCheckBox(text, this);
    add_row(name, {}, check);
    QString accessible = text;
    check->setAccessibleName(accessible.remove(QLatin1Char('&')));
    connect(check, &QCheckBox::toggled, this, [this, check] {
        changed(check);
    });
    return check;
}

Page::Answers* Page::add_answers(std::string_view name, const QString& label, std::span<const OptionField> fields,
                                 std::string_view operand_field)
{
    auto answers = std::make_unique<Answers>();
    // The callbacks below keep this pointer. The object stays in place when answers_ grows,
    // because the vector moves only the owning pointers.
    Answers* made = answers.get();
    auto* caption = new QLabel(label, this);
    made->view = new AnswersView(qt(name), this);
    QString accessible = label;
    made->view->setAccessibleName(accessible.remove(QLatin1Char('&')).remove(QLatin1Char(':')));
    caption->setBuddy(made->view);
    made->note = new QLabel(this);
    made->note->setObjectName(qt(name) + QStringLiteral("Note"));
    made->runner = new AnswerRunner([this, made](const CommandOutput& output) { show_answer(*made, output); }, this);
    made->slow = new QTimer(this);
    made->slow->setSingleShot(true);
    // A question answered within 300 ms never shows "Searching…", so quick answers do not make the
    // note flicker.
    made->slow->setInterval(300);
    connect(made->slow, &QTimer::timeout, this, [made] {
        if (made->runner->busy())
            show_text(made->note, tr("Searching…"));
    });
    // A span, not a copy: the array behind it must outlive the page.
    made->fields = fields;
    made->operand_field = operand_field;
    column_->addWidget(caption);
    column_->addWidget(made->view, 1);
    column_->addWidget(made->note);
    answers_.push_back(std::move(answers));
    return made;
}

void Page::show_message(std::string_view field, const QString& message)
{
    QLabel* label = messages_.value(qt(field));
    if (!label || label->text() == message)
        return;
    show_text(label, message);
    // Beside its field for the eye, and in its description for the ear.
    if (QWidget* control = label->parentWidget()->findChild<QWidget*>(qt(field)))
        control->setAccessibleDescription(message);
}

QString Page::message_of(std::string_view field) const
{
    const QLabel* label = messages_.value(qt(field));
    return label ? label->text() : QString();
}

void Page::ask(Answers& answers, const Question& question, std::vector<OperandWords> operands)
{
    // Stored before the messages are cleared, since the last loop goes through the new operands.
    answers.operands = std::move(operands);
    for (const OptionField& field : answers.fields)
        show_message(field.field, {});
    if (!answers.operand_field.empty())
        show_message(answers.operand_field, {});
    for (const OperandWords& typed : answers.operands)
        show_message(typed.field, {});
    // No arguments means that the inputs do not make a question yet. The runner and the timer are
    // stopped first, so that nothing from an earlier question turns up in the emptied view.
    if (question.arguments.empty()) {
        answers.runner->forget();
        answers.slow->stop();
        answers.view->set_rows({});
        answers.view->set_placeholder(QString::fromStdString(question.waiting));
        answers.view->setToolTip({});
        show_text(answers.note, {});
        return;
    }
    answers.view->set_placeholder({});
    // Kept for show_answer, which needs the arguments again to draw each row.
    answers.asked = question.arguments;
    answers.runner->ask(question.arguments);
    // Starting a running timer restarts it, so during steady typing the wait counts from the last
    // question.
    answers.slow->start();
    // The same question in a terminal, for whoever wants it there.
    answers.view->setToolTip(tr("Same as: %1").arg(command_text(question.arguments)));
}

void Page::show_answer(Answers& answers, const CommandOutput& output)
{
    // Stopped first, or the timer could still fire after the answer is in.
    answers.slow->stop();
    const PageAnswer shown = page_answer(output, answers.fields, answers.operand_field, answers.operands);
    // The runner drops every answer but the last question's.
    std::vector<drawings::Drawing> drawn;
    for (const std::string& row : shown.rows)
        drawn.push_back(row_drawing(answers.asked, row));
    answers.view->set_rows(shown.rows, drawn);
    // Either way the note is rewritten, which also removes "Searching…".
    if (shown.field.empty()) {
        show_text(answers.note, QString::fromStdString(shown.message));
    } else {
        show_text(answers.note, {});
        show_message(shown.field, QString::fromStdString(shown.message));
    }
    emit answered();
}

// Restoring a field sends its change signal; restoring_ makes changed ignore it, so nothing is
// saved back and refresh runs once at the end instead of once a field. It must be called from the
// page's own constructor: during Page's, the virtual refresh would not yet reach the page's
// version.
void Page::remember_fields()
{
    restoring_ = true;
    for (QWidget* field : fields_)
        restore_field(group_, field);
    restoring_ = false;
    refresh();
}

void Page::changed(QWidget* field)
{
    if (restoring_)
        return;
    save_field(group_, field);
    refresh();
}

} // namespace vellisk::workbench
