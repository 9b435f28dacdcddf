// SPDX-License-Identifier: GPL-3.0-or-later
// The workbench driven by its controls' names, headless. Each page's rows are
// held to the lines the built `vellisk` prints for the same question.
#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSettings>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <memory>

#include "support/run_program.h"
#include "workbench/answers_view.h"
#include "workbench/drawings/drawing_delegate.h"
#include "workbench/parts_page.h"
#include "workbench/rules/question.h"
#include "workbench/settings.h"
#include "workbench/workbench_window.h"

namespace {

using namespace vellisk::workbench;
using Words = std::vector<std::string>;

// What the built program prints for `arguments`, line by line.
QStringList program_lines(Words arguments)
{
    // The path is built before the fork, so parent and child hold the same string. Each call
    // writes over the same file, because mode "w" truncates it, so the lines must be read before
    // the next call; this function returns them as a copy.
    const std::string out_path = vellisk::testing::scratch_folder() + "/program_out";
    const pid_t pid = fork();
    // In the child, descriptor 1 is pointed at the file before the program is started. Descriptors
    // set by dup2 stay open across exec, so everything the program prints to standard output lands
    // in the file.
    if (pid == 0) {
        std::FILE* out = std::fopen(out_path.c_str(), "w");
        dup2(fileno(out), 1);
        vellisk::testing::leave_no_core_and_no_display();
        vellisk::testing::exec_program(std::move(arguments));
    }
    int status = 0;
    // The wait has to come before the read: until the child has ended, the file may be absent or
    // only partly written.
    waitpid(pid, &status, 0);
    QStringList lines = QString::fromStdString(vellisk::testing::file_contents(out_path)).split(QLatin1Char('\n'));
    // Text ending in a newline splits into one empty string too many: "a\nb\n" gives "a", "b" and
    // "". Dropping it leaves one entry per printed line, and turns empty output into an empty
    // list, which callers can test with isEmpty().
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

// Writes `text` to `name` in the scratch folder, replacing a file of that name, and returns its
// path. The stream is a temporary, so it is flushed and closed at the end of its statement and the
// file is complete before the path is handed out. Binary mode keeps the newlines as given.
std::string file_with(const std::string& name, const std::string& text)
{
    const std::string path = vellisk::testing::scratch_folder() + "/" + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

// Gives each test a new window over empty settings. A test sets controls by object name with
// fill(), gets the expected lines from program_lines(), and waits with rows_once() for a view to
// show the same lines.
class Workbench : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The settings live in this run's own folder, empty at each test's start.
        static const bool placed = [] {
            // The static initialiser runs this once per process. It has to come before the first
            // settings() call here, because QSettings::setPath does not affect QSettings objects
            // that already exist.
            QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                               QString::fromStdString(vellisk::testing::scratch_folder() + "/config"));
            return true;
        }();
        (void)placed;
        // Cleared before the window is built, since a new window takes up the inputs and page
        // stored by an earlier one. A test that wants those kept calls open_window() by itself,
        // which does not clear.
        settings().clear();
        open_window();
    }

    void open_window()
    {
        // The new window is constructed before the assignment destroys an old one, so a test that
        // reopens calls window.reset() first to keep the two from existing together.
        window = std::make_unique<WorkbenchWindow>();
        // Leftover part edits are answered with Discard, so closing the window needs no user. A
        // test about the question itself puts its own function here afterwards.
        window->parts()->unsaved_question = [] { return QMessageBox::Discard; };
        window->show();
        // A failure here returns only from open_window(). When it is called from SetUp, googletest
        // then skips the test body; a test that calls it directly would carry on.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // Looks through all descendants of the window for a control with this object name and type. A
    // control of another type counts as missing. It throws instead of returning null, so callers
    // use the result unchecked and a misspelt name fails the test with that name in the message.
    template <class T>
    T* find(const char* name)
    {
        T* found = window->findChild<T*>(QString::fromLatin1(name));
        if (!found)
            throw std::logic_error(std::string("no control ") + name);
        return found;
    }

    // Sets the fields named, each by its kind, as a user would.
    void fill(const std::map<std::string, std::string>& fields)
    {
        // The map yields fields in key order, not in the order the test writes them, and each
        // setter may set off the page's reaction before the next field is set. A combo box given a
        // text it does not list ends with no selection, and a check box is ticked by "yes" alone.
        for (const auto& [name, value] : fields) {
            QWidget* field = find<QWidget>(name.c_str());
            const QString text = QString::fromStdString(value);
            if (auto* line = qobject_cast<QLineEdit*>(field))
                line->setText(text);
            else if (auto* list = qobject_cast<QComboBox*>(field))
                list->setCurrentIndex(list->findText(text));
            else if (auto* spin = qobject_cast<QSpinBox*>(field))
                spin->setValue(text.toInt());
            else if (auto* check = qobject_cast<QCheckBox*>(field))
                check->setChecked(value == "yes");
        }
    }

    // The rows shown once they equal `wanted`, or whatever shows after a wait.
    QStringList rows_once(const char* view, const QStringList& wanted)
    {
        // The result of the wait is dropped on purpose: after 20 seconds without a match the rows
        // are returned anyway, so the caller's EXPECT_EQ prints the difference. The wait also runs
        // the event loop, which lets answers arrive.
        auto* answers = find<AnswersView>(view);
        (void)QTest::qWaitFor([&] { return answers->rows() == wanted; }, 20000);
        return answers->rows();
    }

    std::unique_ptr<WorkbenchWindow> window;
};

TEST_F(Workbench, PagesAreListedAndReachedByKeys)
{
    QListWidget* pages = find<QListWidget>("wbPages");
    QStringList items;
    for (int row = 0; row < pages->count(); ++row)
        items << pages->item(row)->text();
    EXPECT_EQ(items, (QStringList{"Find a value", "Divider", "Markings", "Measured", "My parts"}));
    // Digit key codes are consecutive, so 5 gives Key_5 and page index 4. Counting down makes each
    // press after the first go to a different page from the one before, so a dead shortcut cannot
    // pass by standing still.
    for (int number = 5; number >= 1; --number) {
        QTest::keyClick(window.get(), Qt::Key(Qt::Key_0 + number), Qt::ControlModifier);
        EXPECT_EQ(window->pages()->currentIndex(), number - 1);
        EXPECT_EQ(pages->currentRow(), number - 1);
        // The jump lands in the page, ready to type.
        EXPECT_TRUE(window->pages()->currentWidget()->isAncestorOf(QApplication::focusWidget()));
    }
    // The bounds let the window fit a screen 800 wide while keeping it from being squeezed below
    // 400.
    EXPECT_LE(window->minimumWidth(), 800);
    EXPECT_GE(window->minimumWidth(), 400);
}

// For each question: the fields set on a page, and the command a user types
// for it; the page's rows are the program's lines.
TEST_F(Workbench, RowsAreTheCommandsLines)
{
    // One row of the table below: what to set, where the answer shows, and the command line whose
    // output it must equal.
    struct Question {
        const char* view;
        std::map<std::string, std::string> fields;
        Words command;
        const char* needs = nullptr; // an option the command may not have in this build
    };
    // Rows are asked in order on one window. Only line edits are cleared between them, so a row
    // must set any combo box, spin box or check box it depends on: the adjust-pin row puts
    // divCount back to 1 after an earlier divider row set it to 3. Several exclusions typed in one
    // field, parted by commas or spaces, become one --exclude each in the command.
    const Question questions[] = {
        {"findAnswers", {{"findTarget", "1234"}, {"findSeries", "E12"}, {"findParts", "3"}},
         {"combine", "1234", "--parts", "3", "--series", "E12"}},
        {"findAnswers",
         {{"findTarget", "4k7"}, {"findSeries", "E96"}, {"findParts", "2"}, {"findMin", "100"}, {"findMax", "100k"},
          {"findExclude", "4k75, 2k37"}, {"findTolerance", "0.1%"}},
         {"combine", "4k7", "--parts", "2", "--series", "E96", "--min", "100", "--max", "100k", "--exclude", "4k75",
          "--exclude", "2k37", "--tolerance", "0.1%"}},
        {"findAnswers", {{"findTarget", "100"}, {"findSeries", "E6"}, {"findParts", "2"}, {"findNotTarget", "yes"}},
         {"combine", "100", "--parts", "2", "--series", "E6", "--exclude", "100"}},
        {"divAnswers", {{"divForm", "Ratio"}, {"divRatio", "0.25"}, {"divSeries", "E12"}},
         {"divider", "--ratio", "0.25", "--series", "E12"}},
        {"divAnswers", {{"divForm", "Input and output"}, {"divIn", "5"}, {"divOut", "3.3"}, {"divSeries", "E24"}},
         {"divider", "--in", "5", "--out", "3.3", "--series", "E24"}},
        {"divAnswers",
         {{"divForm", "Input and output"}, {"divIn", "5"}, {"divOut", "3.3"}, {"divSeries", "E12"},
          {"divExclude", "4k7 10k"}, {"divTolerance", "2%"}},
         {"divider", "--in", "5", "--out", "3.3", "--series", "E12", "--exclude", "4k7", "--exclude", "10k",
          "--tolerance", "2%"}},
        {"divAnswers",
         {{"divForm", "Regulator (feedback pin)"}, {"divRef", "0.8"}, {"divOut", "3.3"}, {"divSeries", "E96"},
          {"divMin", "10k"}, {"divMax", "470k"}},
         {"divider", "--ref", "0.8", "--out", "3.3", "--series", "E96", "--min", "10k", "--max", "470k"}},
        {"markAnswers", {{"markInput", "brown black black brown brown"}},
         {"decode", "brown", "black", "black", "brown", "brown"}},
        {"markAnswers", {{"markInput", "4R7"}}, {"decode", "4R7"}},
        {"markCodes", {{"markValue", "4k7"}}, {"encode", "4k7"}},
        {"findAnswers", {{"findTarget", "1234"}, {"findSeries", "E24"}, {"findParts", "2"}, {"findCount", "4"}},
         {"combine", "1234", "--parts", "2", "--series", "E24", "--count", "4"}},
        {"divAnswers",
         {{"divForm", "Input and output"}, {"divIn", "12"}, {"divOut", "5"}, {"divSeries", "E12"}, {"divCount", "3"}},
         {"divider", "--in", "12", "--out", "5", "--count", "3", "--series", "E12"}},
        {"measAnswers", {{"measReading", "4.63k"}, {"measAccuracy", "0.5%"}, {"measCode", "yellow violet red gold"}},
         {"measured", "4.63k", "yellow", "violet", "red", "gold", "--accuracy", "0.5%"}},
        {"measAnswers", {{"measReading", "99.2"}, {"measSeries", "E12"}}, {"measured", "99.2", "--series", "E12"}},
        {"divAnswers",
         {{"divForm", "Regulator (adjust pin)"}, {"divRef", "1.25"}, {"divOut", "5"}, {"divAdjCurrent", "100u"},
          {"divSeries", "E24"}, {"divCount", "1"}},
         {"divider", "--adjust", "1.25", "--out", "5", "--adj-current", "100u", "--series", "E24"}, "adjust"},
        {"divAnswers",
         {{"divForm", "Input and output"}, {"divIn", "12"}, {"divOut", "3.3"}, {"divTotal", "10k"}, {"divSeries", "E24"}},
         {"divider", "--in", "12", "--out", "3.3", "--total", "10k", "--series", "E24"}, "total"},
        {"divAnswers", {{"divForm", "Ratio"}, {"divRatio", "0.5"}, {"divR2", "4k7"}, {"divSeries", "E24"}},
         {"divider", "--ratio", "0.5", "--r2", "4k7", "--series", "E24"}, "r2"},
        {"markCodes", {{"markValue", "12.1k"}, {"markTolerance", "1%"}}, {"encode", "12.1k", "--tolerance", "1%"}},
    };
    for (const Question& question : questions) {
        // A null `needs` means the question is always asked. The skip comes before fill(), so a
        // question the build cannot answer leaves the page untouched.
        if (question.needs && !vellisk::workbench::command_takes(question.command[0], question.needs))
            continue;
        fill(question.fields);
        // program_lines() blocks until the program ends and runs no event loop, so the window
        // handles its queued events only later, inside rows_once().
        const QStringList wanted = program_lines(question.command);
        // Without this, a command that printed nothing would match a view that has no rows yet,
        // and the comparison would pass without an answer.
        ASSERT_FALSE(wanted.isEmpty()) << question.command[0];
        EXPECT_EQ(rows_once(question.view, wanted), wanted) << question.command[1];
        // The answers are drawn beside their text (a measured part's only when it has a code).
        const QAbstractItemModel* rows = find<AnswersView>(question.view)->model();
        // data() gives an invalid QVariant for a role a row does not have, so this counts the rows
        // that carry a drawing. One is enough, as not every row need have one.
        int drawn = 0;
        for (int row = 0; row < rows->rowCount(); ++row)
            drawn += rows->index(row, 0).data(vellisk::workbench::drawings::drawing_role).isValid() ? 1 : 0;
        if (question.command[0] != "measured") {
            EXPECT_GT(drawn, 0) << question.command[1];
        }
        // Cleared for the next question on the same page.
        for (const auto& [name, value] : question.fields)
            if (auto* line = qobject_cast<QLineEdit*>(find<QWidget>(name.c_str())))
                line->clear();
    }
}

// A bad input shows a short message beside its own field and no answer; put
// right, the message goes and the answer comes.
TEST_F(Workbench, ABadFieldGetsItsMessageBesideIt)
{
    fill({{"findTarget", "1k"}, {"findSeries", "E12"}, {"findParts", "1"}});
    const QStringList good = program_lines({"combine", "1k", "--parts", "1", "--series", "E12"});
    // This is the state each round must come back to, so the test stops here if it is never
    // reached.
    ASSERT_EQ(rows_once("findAnswers", good), good);
    const std::pair<const char*, const char*> bad[] = {
        {"findMin", "abc"}, {"findTarget", "4k7k"}, {"findTolerance", "x%"}, {"findExclude", "1k, 9zz"}};
    for (const auto& [field, text] : bad) {
        fill({{field, text}});
        QLabel* message = find<QLabel>((std::string(field) + "Message").c_str());
        EXPECT_TRUE(QTest::qWaitFor([&] { return !message->text().isEmpty(); }, 10000)) << field;
        // The message must name the offending entry, not just the field. section() takes the last
        // word: "1k, 9zz" gives "9zz", while "abc" has no space and is taken whole.
        EXPECT_TRUE(message->text().contains(QString::fromUtf8(text).section(QLatin1Char(' '), -1)))
            << field << ": " << message->text().toStdString();
        EXPECT_TRUE(find<AnswersView>("findAnswers")->rows().isEmpty()) << field;
        fill({{field, ""}});
        // The other three fields may be empty, and clearing them restores the first question. The
        // target is the question itself, so it is put back to 1k.
        if (std::string(field) == "findTarget")
            fill({{field, "1k"}});
        EXPECT_EQ(rows_once("findAnswers", good), good) << field;
        EXPECT_TRUE(message->text().isEmpty()) << field;
    }
    // A measured part's bad code is told beside the code, not the reading.
    fill({{"measReading", "4.6k"}, {"measCode", "yellow purpleish red"}});
    QLabel* code = find<QLabel>("measCodeMessage");
    EXPECT_TRUE(QTest::qWaitFor([&] { return code->text().contains("purpleish"); }, 10000)) << code->text().toStdString();
    // Checked after the code's message has arrived, when the page has already dealt with this
    // input; earlier, an empty text would prove nothing.
    EXPECT_TRUE(find<QLabel>("measReadingMessage")->text().isEmpty());
}

// Typing faster than a wide search answers: the rows end as the answer to
// what the fields show, never to an earlier keystroke.
TEST_F(Workbench, TheLastInputWins)
{
    // Four parts from E192 make every search a wide one, so the keystrokes below can overtake the
    // answers.
    fill({{"findSeries", "E192"}, {"findParts", "4"}});
    auto* target = find<QLineEdit>("findTarget");
    target->setFocus();
    // Sends five separate keystrokes, so the field passes through 1, 12, 123 and 1234 before it
    // holds 12345.
    QTest::keyClicks(target, "12345");
    const QStringList wanted = program_lines({"combine", "12345", "--parts", "4", "--series", "E192"});
    EXPECT_EQ(rows_once("findAnswers", wanted), wanted);
    // rows_once() returns at the first match. The extra wait gives a late answer to an earlier
    // keystroke time to arrive, and the second comparison would then show it replacing the right
    // rows.
    QTest::qWait(200);
    EXPECT_EQ(find<AnswersView>("findAnswers")->rows(), wanted);
}

// Every control a user can reach says what it is to a screen reader, and Tab
// walks a page from its first field to its answers in reading order.
TEST_F(Workbench, KeyboardAndScreenReaderCanUseEveryControl)
{
    for (int page = 0; page < window->pages()->count(); ++page) {
        // A stacked widget shows one page at a time, so each page must be current for its controls
        // to pass the isVisible() test below.
        window->page_list()->setCurrentRow(page);
        for (QWidget* control : window->findChildren<QWidget*>()) {
            // The line edit inside a spin box is skipped because the spin box around it is the
            // control that carries the name.
            if (!(control->focusPolicy() & Qt::TabFocus) || !control->isVisible()
                || qobject_cast<QAbstractSpinBox*>(control->parentWidget()))
                continue;
            QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(control);
            ASSERT_NE(spoken, nullptr);
            EXPECT_FALSE(spoken->text(QAccessible::Name).isEmpty()) << control->objectName().toStdString();
        }
    }
    // The loop above ends on the last page, so the first must be shown again before its field can
    // take the focus.
    window->page_list()->setCurrentRow(0);
    QStringList walked;
    find<QLineEdit>("findTarget")->setFocus();
    for (int step = 0; step < 10; ++step) {
        QWidget* focus = QApplication::focusWidget();
        // If the focus is on a spin box's inner line edit, the spin box is recorded instead, since
        // it has the object name the list expects.
        if (qobject_cast<QAbstractSpinBox*>(focus->parentWidget()))
            focus = focus->parentWidget();
        walked << focus->objectName();
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    // The question's own fields first, then the parts' beside them.
    EXPECT_EQ(walked, (QStringList{"findTarget", "findParts", "findExclude", "findNotTarget", "findTolerance",
                                   "findSeries", "findMin", "findMax", "findCount", "findAnswers"}));
}

TEST_F(Workbench, RightToLeftPutsThePageListOnTheRight)
{
    window->setLayoutDirection(Qt::RightToLeft);
    // A change of direction is laid out through posted events, so positions are read only after
    // the event loop has run. The fields are then compared in window coordinates through mapTo(),
    // as x() alone is relative to each field's own parent.
    QTest::qWait(50);
    EXPECT_GT(window->page_list()->x(), window->pages()->x());
    // The parts' fields stand to the left of the question's.
    EXPECT_GT(find<QLineEdit>("findTarget")->mapTo(window.get(), QPoint()).x(),
              find<QComboBox>("findSeries")->mapTo(window.get(), QPoint()).x());
}

TEST_F(Workbench, BandsArePickedFromSwatches)
{
    for (const char* colour : {"yellow", "violet", "red", "gold"})
        find<QToolButton>((std::string("markSwatch_") + colour).c_str())->click();
    // Each click adds its colour word to the typed input, parted by single spaces and in the order
    // clicked, so picking and typing lead to the same answer.
    EXPECT_EQ(find<QLineEdit>("markInput")->text(), "yellow violet red gold");
    const QStringList wanted = program_lines({"decode", "yellow", "violet", "red", "gold"});
    EXPECT_EQ(rows_once("markAnswers", wanted), wanted);
}

// The widest search says it is searching while the window goes on answering.
TEST_F(Workbench, ALongSearchSaysSoAndKeepsTheWindowAnswering)
{
    // In key order findMax is set first and findTarget last, so the wide range, the four parts and
    // the series are in place when the target arrives.
    fill({{"findSeries", "E192"}, {"findParts", "4"}, {"findMin", "1m"}, {"findMax", "1T"}, {"findTarget", "12345"}});
    QLabel* note = find<QLabel>("findAnswersNote");
    // The note has to be seen before findParts drops to 1, because that question is answered too
    // quickly to rely on catching it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return note->text() == "Searching…"; }, 5000)) << note->text().toStdString();
    // Meanwhile the page goes on taking input, and its answer is to the last.
    fill({{"findParts", "1"}});
    const QStringList wanted =
        program_lines({"combine", "12345", "--parts", "1", "--series", "E192", "--min", "1m", "--max", "1T"});
    EXPECT_EQ(rows_once("findAnswers", wanted), wanted);
    // Read with no further wait: by the time the rows are shown, the note must already be gone.
    EXPECT_TRUE(note->text().isEmpty()) << note->text().toStdString();
}

TEST_F(Workbench, InputsAndPageAreRememberedBetweenRuns)
{
    fill({{"findTarget", "4k7"}, {"findSeries", "E96"}, {"findParts", "2"}, {"findNotTarget", "yes"},
          {"divForm", "Regulator (feedback pin)"}, {"divRef", "1.25"}, {"markInput", "472"}});
    // Ctrl+2 leaves the second page open, which is index 1 in the last check of this test.
    QTest::keyClick(window.get(), Qt::Key_2, Qt::ControlModifier);
    window->close();
    window.reset();
    // QSettings may hold changes in memory. sync() writes them out, so the file can be expected to
    // exist on the next line.
    settings().sync();
    ASSERT_TRUE(QFile::exists(settings().fileName()));
    // Called in place of SetUp(), which would clear the settings under test. The checks that
    // follow cover a line edit, a combo box, a spin box and a check box, as well as the page.
    open_window();
    EXPECT_EQ(find<QLineEdit>("findTarget")->text(), "4k7");
    EXPECT_EQ(find<QComboBox>("findSeries")->currentText(), "E96");
    EXPECT_EQ(find<QSpinBox>("findParts")->value(), 2);
    EXPECT_TRUE(find<QCheckBox>("findNotTarget")->isChecked());
    EXPECT_EQ(find<QComboBox>("divForm")->currentText(), "Regulator (feedback pin)");
    EXPECT_EQ(find<QLineEdit>("divRef")->text(), "1.25");
    EXPECT_EQ(find<QLineEdit>("markInput")->text(), "472");
    EXPECT_EQ(window->pages()->currentIndex(), 1);
}

TEST_F(Workbench, CopyingAnAnswerCopiesItsLine)
{
    fill({{"markValue", "4k7"}});
    const QStringList wanted = program_lines({"encode", "4k7"});
    ASSERT_EQ(rows_once("markCodes", wanted), wanted);
    auto* codes = find<AnswersView>("markCodes");
    codes->setFocus();
    codes->selectionModel()->select(codes->model()->index(0, 0), QItemSelectionModel::ClearAndSelect);
    // Emptied first, so that text left on the clipboard from before cannot pass for the copied
    // line.
    QApplication::clipboard()->clear();
    QTest::keyClick(codes, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), wanted.front());
    // A screen reader reads the row as shown.
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(codes);
    ASSERT_NE(list, nullptr);
    ASSERT_GT(list->childCount(), 0);
    EXPECT_EQ(list->child(0)->text(QAccessible::Name), wanted.front());
}

TEST_F(Workbench, MyPartsAreEditedSortedSavedAndUsedByTheFinder)
{
    PartsPage* parts = window->parts();
    // The file lists 220 before 100, yet the table shows 100 in row 0 and 220 with its quantity of
    // 2 in row 1: the list is sorted on opening. Column 0 is the value and column 1 the quantity.
    ASSERT_TRUE(parts->open(QString::fromStdString(file_with("drawer.txt", "220 2\n100\n"))));
    auto* table = find<QTableWidget>("partsTable");
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_EQ(table->item(0, 0)->text(), "100 Ω");
    EXPECT_EQ(table->item(1, 1)->text(), "2");
    EXPECT_FALSE(parts->unsaved());

    // Edited in place: the row moves to its place by value.
    table->item(1, 0)->setText("47");
    // The 220 in row 1 became 47, which sorts ahead of 100, and its quantity of 2 moved with it.
    // Since an edit can reorder rows, items are fetched again by position each time and not kept.
    EXPECT_EQ(table->item(0, 0)->text(), "47 Ω");
    EXPECT_EQ(table->item(0, 1)->text(), "2");
    EXPECT_TRUE(parts->unsaved());
    // A bad value is refused, naming its row, and the row keeps its value.
    table->item(1, 0)->setText("1x");
    EXPECT_EQ(table->item(1, 0)->text(), "100 Ω");
    // The message counts rows from one, so index 1 is "Row 2".
    EXPECT_TRUE(parts->message().startsWith("Row 2:")) << parts->message().toStdString();

    fill({{"findTarget", "147"}, {"findSeries", "My parts"}, {"findParts", "2"}});
    const std::string saved = vellisk::testing::scratch_folder() + "/saved.txt";
    // The window searches the parts it holds, while the program reads this file, so it must be
    // saved before the command runs. Equal rows then also show that the file holds the same parts.
    // The target can be met exactly, as 47 + 100 = 147.
    ASSERT_TRUE(parts->save_to(QString::fromStdString(saved)));
    EXPECT_FALSE(parts->unsaved());
    const QStringList wanted = program_lines({"combine", "147", "--parts", "2", "--stock", saved});
    EXPECT_EQ(rows_once("findAnswers", wanted), wanted);

    // An inventory's export adds its parts, found by its header.
    ASSERT_TRUE(parts->import(QString::fromStdString(file_with("stock.csv", "Ref;Value;Qty\nR7;10k;3\n"))));
    // The columns are found although "Ref" comes first and semicolons part them. The import adds
    // to the two parts already there, and 10k sorts to the end. Unlike opening a file, importing
    // leaves the list unsaved.
    EXPECT_EQ(table->rowCount(), 3);
    EXPECT_EQ(table->item(2, 0)->text(), "10 kΩ");
    EXPECT_EQ(table->item(2, 1)->text(), "3");
    EXPECT_TRUE(parts->unsaved());

    // A file that is not a parts list is refused by line, and the list stays.
    EXPECT_FALSE(parts->open(QString::fromStdString(file_with("bad.txt", "10k\nten 3\n"))));
    EXPECT_TRUE(parts->message().contains("line 2")) << parts->message().toStdString();
    // The first line of the bad file, 10k, is valid by itself, but the count stays at 3: one bad
    // line refuses the whole file.
    EXPECT_EQ(table->rowCount(), 3);
}

TEST_F(Workbench, ClosingWithUnsavedPartsAsks)
{
    PartsPage* parts = window->parts();
    int asked = 0;
    // Replaces the Discard answer from open_window(). Cancel must keep the window open, so close()
    // returns false, and the counter shows the question was put exactly once.
    parts->unsaved_question = [&] {
        ++asked;
        return QMessageBox::Cancel;
    };
    parts->add_part({vellisk::code::Decimal{33, 0}, std::nullopt});
    EXPECT_FALSE(window->close());
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(window->isVisible());
    const std::string saved = vellisk::testing::scratch_folder() + "/closing.txt";
    parts->unsaved_question = [] { return QMessageBox::Save; };
    // These parts were never opened from a file or saved to one, so the Save answer needs a name,
    // which this supplies in place of a dialog.
    parts->save_name_question = [&] { return QString::fromStdString(saved); };
    EXPECT_TRUE(window->close());
    // The part was added without a quantity, so its line is the value alone, with the newline
    // directly after 33.
    EXPECT_EQ(vellisk::testing::file_contents(saved).find("33\n") != std::string::npos, true);
}

} // namespace
