// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QLabel>
#include <QWidget>

#include <memory>
#include <span>
#include <string_view>

#include "workbench/answer_runner.h"
#include "workbench/answers_view.h"
#include "workbench/rules/question.h"

class QCheckBox;
class QComboBox;
class QFormLayout;
class QHBoxLayout;
class QLineEdit;
class QSpinBox;
class QTimer;
class QVBoxLayout;

namespace vellisk::workbench {

// What every page shares: a form of named fields, each with room for a
// message beside it; answer views that follow the fields as the user types;
// and the fields' values remembered between runs.
class Page : public QWidget {
    Q_OBJECT
public:
    // `group` names the page's settings.
    Page(const QString& group, QWidget* parent = nullptr);

    // The message beside a field, empty when it has none.
    QString message_of(std::string_view field) const;

signals:
    // An answer came and is shown.
    void answered();

protected:
    // One of the page's answer views, with what it runs and where its messages go.
    class Answers {
    public:
        AnswersView* view = nullptr;
        QLabel* note = nullptr;
        AnswerRunner* runner = nullptr;
        QTimer* slow = nullptr; // says "Searching…" when an answer is long in coming
        std::span<const OptionField> fields;
        std::string_view operand_field;
        std::vector<std::string> asked; // the question the shown rows answer
        std::vector<OperandWords> operands;
    };

    QLineEdit* add_line(std::string_view name, const QString& label, const QString& hint);
    QComboBox* add_list(std::string_view name, const QString& label, const QStringList& items);
    QSpinBox* add_spin(std::string_view name, const QString& label, int low, int high, int value);
    QCheckBox* add_check(std::string_view name, const QString& text);
    // An answers view below the form, or below the last one.
    Answers* add_answers(std::string_view name, const QString& label, std::span<const OptionField> fields,
                         std::string_view operand_field);
    // A row of the form that holds no input of its own (buttons that help fill one).
    void add_helper_row(const QString& label, QWidget* helper);
    // A second form under the first, for a page with two questions.
    void start_form();
    // A form beside the current one, for the fields a user changes less.
    void side_form();

    // Asks the question and shows its answer when it comes.
    void ask(Answers& answers, const Question& question, std::vector<OperandWords> operands = {});
    // Reads the fields back as saved, then saves them and refreshes on each change.
    void remember_fields();
    // Reads the fields and asks the page's questions.
    virtual void refresh() = 0;

    QVBoxLayout* column() const { return column_; }
    // Shows or hides a field's whole row, its caption and message with it.
    void show_field(std::string_view field, bool shown);
    void show_message(std::string_view field, const QString& message);

private:
    void add_row(std::string_view name, const QString& label, QWidget* field);
    void show_answer(Answers& answers, const CommandOutput& output);
    void changed(QWidget* field);

    QString group_;
    QVBoxLayout* column_;
    QHBoxLayout* forms_ = nullptr;
    QFormLayout* form_ = nullptr;
    QHash<QString, QLabel*> messages_;
    QHash<QString, std::pair<QFormLayout*, QWidget*>> rows_;
    std::vector<QWidget*> fields_;
    std::vector<std::unique_ptr<Answers>> answers_;
    bool restoring_ = true; // until the saved values are read back: building the fields changes them
};

} // namespace vellisk::workbench
