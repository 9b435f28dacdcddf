// SPDX-License-Identifier: GPL-3.0-or-later
// The workbench pages' rules: which command their inputs make, where a
// refusal's message goes, and the parts list's file.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "workbench/rules/command_run.h"
#include "workbench/rules/divider_rules.h"
#include "workbench/rules/find_rules.h"
#include "workbench/rules/marking_rules.h"
#include "workbench/rules/names.h"
#include "workbench/rules/parts_list.h"

namespace {

using namespace vellisk::workbench;
using Words = std::vector<std::string>;

// Compares whole argument lists, so the order of the options is checked along with their values.
TEST(FindRules, InputsMakeTheCombineCommand)
{
    // Fills every option of a series search. The target's outer spaces must go, and the exclusions
    // split at commas and at runs of spaces, so "1k2, 33  47" makes three --exclude pairs with no
    // empty word between them. not_target adds the trimmed target as a fourth.
    FindInputs all;
    all.target = " 1k234 ";
    all.source = "E12";
    all.min = "10";
    all.max = "1M";
    all.parts = 4;
    all.exclude = "1k2, 33  47";
    all.not_target = true;
    all.tolerance = "1%";
    all.count = 3;
    // The source "My parts" turns --series into --stock with the file's path.
    FindInputs own;
    own.target = "4k7";
    own.source = "My parts";
    own.min = "10"; // a stock list names its parts: no range goes with it
    own.stock_file = "/tmp/parts.txt";
    // Sets nothing but the target, so the expected words show the defaults: 3 parts from E24, and
    // no option for a field left empty.
    FindInputs defaults;
    defaults.target = "100";

    const std::pair<FindInputs, Words> cases[] = {
        {all,
         {"combine", "1k234", "--parts", "4", "--series", "E12", "--min", "10", "--max", "1M", "--exclude", "1k2",
          "--exclude", "33", "--exclude", "47", "--exclude", "1k234", "--count", "3", "--tolerance", "1%"}},
        {own, {"combine", "4k7", "--parts", "3", "--stock", "/tmp/parts.txt"}},
        {defaults, {"combine", "100", "--parts", "3", "--series", "E24"}},
    };
    for (const auto& [inputs, words] : cases)
        EXPECT_EQ(find_question(inputs).arguments, words) << inputs.target;
}

// A question without arguments means there is nothing to run, and then waiting must hold a text
// for the page. Its wording is left open here.
TEST(FindRules, AnUnfinishedPageAsksNothingAndSaysWhatIsMissing)
{
    // Spaces alone count as no target.
    FindInputs empty;
    empty.target = "   ";
    // The target is there, but "My parts" is chosen with no stock_file to search.
    FindInputs no_parts;
    no_parts.target = "1k";
    no_parts.source = "My parts";
    for (const FindInputs& inputs : {empty, no_parts}) {
        const Question question = find_question(inputs);
        EXPECT_TRUE(question.arguments.empty());
        EXPECT_FALSE(question.waiting.empty());
    }
}

TEST(DividerRules, EachFormAsksWithItsOwnOptions)
{
    // One set of inputs with the fields of all forms filled in. Each form must pick its own and
    // leave the rest out, as happens when a user switches forms with values still typed.
    DividerInputs filled;
    filled.ratio = "0.25";
    filled.input = "5";
    filled.output = "3.3";
    filled.reference = "0.8";
    filled.adjust_current = "100u";
    filled.total = "10k";
    filled.r2 = "4k7";
    filled.exclude = "1k, 2k2";
    filled.tolerance = "1%";
    filled.source = "E96";
    filled.max = "100k";
    // The ratio form drops the total although it is filled. The reference field serves two forms,
    // as --ref for the feedback pin and as --adjust for the adjust pin, and the adjust current
    // goes with the latter alone. min is unset, so no --min appears.
    const std::pair<DividerForm, Words> cases[] = {
        {DividerForm::ratio,
         {"divider", "--ratio", "0.25", "--r2", "4k7", "--series", "E96", "--max", "100k", "--exclude", "1k",
          "--exclude", "2k2", "--tolerance", "1%"}},
        {DividerForm::input_output,
         {"divider", "--in", "5", "--out", "3.3", "--total", "10k", "--r2", "4k7", "--series", "E96", "--max", "100k",
          "--exclude", "1k", "--exclude", "2k2", "--tolerance", "1%"}},
        {DividerForm::feedback_pin,
         {"divider", "--ref", "0.8", "--out", "3.3", "--total", "10k", "--r2", "4k7", "--series", "E96", "--max",
          "100k", "--exclude", "1k", "--exclude", "2k2", "--tolerance", "1%"}},
        {DividerForm::adjust_pin,
         {"divider", "--adjust", "0.8", "--out", "3.3", "--adj-current", "100u", "--total", "10k", "--r2", "4k7",
          "--series", "E96", "--max", "100k", "--exclude", "1k", "--exclude", "2k2", "--tolerance", "1%"}},
    };
    // Works on a copy, so filled keeps its values for the next form and for the check after the
    // loop.
    for (const auto& [form, words] : cases) {
        DividerInputs inputs = filled;
        inputs.form = form;
        EXPECT_EQ(divider_question(inputs).arguments, words) << int(form);
    }
    // The feedback pin form needs an output. Without it nothing is asked, even though the other
    // fields are filled.
    DividerInputs missing_out = filled;
    missing_out.form = DividerForm::feedback_pin;
    missing_out.output = "";
    EXPECT_TRUE(divider_question(missing_out).arguments.empty());
    // divider_uses has to agree with the table above: a field it denies for a form must not show
    // up in that form's command.
    EXPECT_FALSE(divider_uses(DividerForm::ratio, names::div_in));
    EXPECT_TRUE(divider_uses(DividerForm::adjust_pin, names::div_adj_current));
    EXPECT_FALSE(divider_uses(DividerForm::feedback_pin, names::div_adj_current));
}

// Commas and spaces both separate words, in any run, and each word becomes an operand of its own.
TEST(MarkingRules, WordsBecomeOperands)
{
    EXPECT_EQ(marking_question("yellow, violet  red gold").arguments,
              (Words{"decode", "yellow", "violet", "red", "gold"}));
    EXPECT_EQ(codes_question(" 4k7 ").arguments, (Words{"encode", "4k7"}));
    // The inputs are reading, accuracy, code and series, in that order. The code's words follow
    // the reading as operands, ahead of the options.
    EXPECT_EQ(measured_question({"4.68k", "0.5%", "yellow violet red gold", "E12"}).arguments,
              (Words{"measured", "4.68k", "yellow", "violet", "red", "gold", "--accuracy", "0.5%", "--series", "E12"}));
    // Separators alone leave no word, so there is no command; the next check does the same for a
    // missing reading with the other fields filled.
    EXPECT_TRUE(marking_question(" ,  ").arguments.empty());
    EXPECT_TRUE(measured_question({"", "1%", "472", ""}).arguments.empty());
}

// A refusal's message goes beside the field it names, without the option
// before it; one that names none belongs to the operand's field; a note on
// an answer stays under the answers with the rows.
TEST(PageAnswer, ARefusalGoesBesideItsField)
{
    // The output is written as exit code, printed lines and note. An empty field means that the
    // message belongs to no input.
    struct Case {
        CommandOutput output;
        std::string field, message;
        std::size_t rows;
    };
    // "--min: " is cut off because the field already says it. The --stock message stays whole and
    // goes to findSeries, not to the option it starts with. The fourth case exits with 1 as well,
    // but a line was printed: its row is kept and its note gets no field.
    const Case cases[] = {
        {{1, {}, "--min: 'x' is not a value"}, "findMin", "'x' is not a value", 0},
        {{1, {}, "--stock names the parts: --series, --min and --max cannot go with it"}, "findSeries",
         "--stock names the parts: --series, --min and --max cannot go with it", 0},
        {{1, {}, "'4k7k' is not a value"}, "findTarget", "'4k7k' is not a value", 0},
        {{1, {"1 part: 10 MΩ"}, "no network of these parts reaches 1 TΩ"}, "",
         "no network of these parts reaches 1 TΩ", 1},
        {{0, {"a", "b"}, ""}, "", "", 2},
    };
    for (const Case& c : cases) {
        const PageAnswer answer = page_answer(c.output, find_fields(), names::find_target);
        EXPECT_EQ(answer.field, c.field) << c.output.note;
        EXPECT_EQ(answer.message, c.message);
        EXPECT_EQ(answer.rows.size(), c.rows);
    }
    // A measured part's code is typed apart from its reading.
    const OperandWords code[] = {{names::meas_code, {"yellow", "purpleish", "red"}}};
    // The quoted word decides: 'purpleish' is among the words typed as the code, so it goes to
    // that field, while '4k6x' is not and falls back to the reading's.
    const std::pair<const char*, std::string> refusals[] = {
        {"'purpleish' is not a colour: expected black, brown, ...", "measCode"},
        {"'4k6x' is not a value: expected a resistance such as 4700", "measReading"},
    };
    for (const auto& [note, field] : refusals)
        EXPECT_EQ(page_answer({1, {}, note}, measured_fields(), names::meas_reading, code).field, field) << note;
}

// Runs real commands through run_command, whose output is what page_answer takes in.
TEST(CommandRun, GivesTheCommandsLinesAndItsMessage)
{
    const CommandOutput answer = run_command(Words{"decode", "yellow", "violet", "red", "gold"});
    EXPECT_EQ(answer.exit_code, 0);
    EXPECT_EQ(answer.lines, Words{"4.7 kΩ ±5 % (4.465 kΩ … 4.935 kΩ)"});
    // Five parts are refused. The note must come without the program's name, as a page shows it,
    // and must still name --parts, by which page_answer finds the field.
    const CommandOutput refused = run_command(Words{"combine", "1k", "--parts", "5"});
    EXPECT_NE(refused.exit_code, 0);
    EXPECT_TRUE(refused.lines.empty());
    EXPECT_EQ(refused.note.find("vellisk:"), std::string::npos) << refused.note;
    EXPECT_NE(refused.note.find("--parts"), std::string::npos) << refused.note;
}

// A file of this test's own, in a folder made for its run.
// A newer question stops the search under way: it then answers nothing, and
// the next command on the thread searches in full again.
TEST(CommandRun, AStoppedSearchAnswersNothing)
{
    // Set before the run starts, so the outcome does not hang on timing or on a second thread.
    std::atomic<bool> stop{true};
    // Four parts of E192 over the range 1m to 1T make a very large search; if the flag were
    // ignored, this test would show it by its running time too.
    const Words widest{"combine", "12345", "--parts", "4", "--series", "E192", "--min", "1m", "--max", "1T"};
    const Words divider{"divider", "--in", "5", "--out", "3.3", "--series", "E192", "--total", "10k"};
    for (const Words& question : {widest, divider}) {
        const CommandOutput stopped = run_command(question, &stop);
        // A network found would be printed as a row such as "3 parts: ...", so no line may hold
        // that word. Having no lines at all passes as well.
        for (const std::string& line : stopped.lines)
            EXPECT_EQ(line.find("parts:"), std::string::npos) << line;
    }
    // Run without a flag on the same thread, so a stop left over from the runs above would show as
    // missing lines.
    const CommandOutput full = run_command(Words{"combine", "1234", "--parts", "2", "--series", "E12"});
    EXPECT_EQ(full.exit_code, 0);
    EXPECT_EQ(full.lines.size(), 2u);
}

// Writes the text to a file and returns its path. A name used again overwrites the earlier file,
// so each must be read before the next is written.
std::string written(const std::string& name, const std::string& text)
{
    // A static, so the folder is made at the first call and shared by the later ones. mkdtemp
    // replaces the six X's in place, which is why the pattern is a writable string and must end
    // with them.
    static const std::string folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "vellisk-workbench-XXXXXX").string();
        return std::string(mkdtemp(pattern.data()));
    }();
    const std::string path = folder + "/" + name;
    // The stream is a temporary: it is flushed and closed at the end of this statement, before the
    // path is handed out to be read. Binary mode keeps the line ends as given.
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

// Reads the value as if typed in a cell. std::get throws if the cell refuses it, so pass values
// that are valid; std::nullopt stands for a part without a count.
vellisk::code::Part part(const char* value, std::optional<int> count)
{
    return {std::get<vellisk::code::Decimal>(read_value_cell(value)), count};
}

TEST(PartsList, SavedListReadsBackAsTheSameSortedParts)
{
    // Out of order on purpose, and one part has no count, so both the sorting and the empty count
    // are put to the test.
    const std::vector<vellisk::code::Part> parts{part("10k", 2), part("4R7", std::nullopt), part("1M", 1),
                                                 part("0.47", 25)};
    const auto read = read_parts_file(written("saved.txt", stock_text(parts)));
    // An ASSERT, since the std::get below would throw if the file had been refused.
    ASSERT_TRUE(std::holds_alternative<std::vector<vellisk::code::Part>>(read));
    const auto& back = std::get<std::vector<vellisk::code::Part>>(read);
    std::vector<std::string> cells;
    for (const auto& one : back)
        cells.push_back(value_cell(one) + " " + count_cell(one));
    // Smallest value first: 0.47 comes back as "470 mΩ". The 4.7 Ω part has an empty count cell,
    // hence the space at the end of its text.
    EXPECT_EQ(cells, (Words{"470 mΩ 25", "4.7 Ω ", "10 kΩ 2", "1 MΩ 1"}));
}

TEST(PartsList, InventoryExportsAreReadByTheirHeader)
{
    // The header tells which columns count: "Part" is passed over, and "Qty" and "Quantity" both
    // give the count. Commas and tabs both work as separators. The 100 Ω part moves ahead of 4.7
    // kΩ, as the list is sorted by value.
    const std::pair<std::string, Words> cases[] = {
        {"Part,Value,Qty\nR1,4k7,2\nR2,100,3\n", {"100 Ω 3", "4.7 kΩ 2"}},
        {"Value\tQuantity\n1k\t2\n", {"1 kΩ 2"}},
    };
    for (const auto& [text, cells] : cases) {
        const auto read = read_parts_file(written("export.csv", text));
        ASSERT_TRUE(std::holds_alternative<std::vector<vellisk::code::Part>>(read)) << text;
        Words got;
        for (const auto& one : std::get<std::vector<vellisk::code::Part>>(read))
            got.push_back(value_cell(one) + " " + count_cell(one));
        EXPECT_EQ(got, cells) << text;
    }
    // One bad line refuses the whole file, though "10k" before it is good, and the message gives
    // the line's number so the user can find it.
    const auto bad = read_parts_file(written("bad.txt", "10k\nfoo 3\n"));
    ASSERT_TRUE(std::holds_alternative<vellisk::code::BadValue>(bad));
    EXPECT_NE(std::get<vellisk::code::BadValue>(bad).message.find("line 2"), std::string::npos)
        << std::get<vellisk::code::BadValue>(bad).message;
}

TEST(PartsList, CellsTypedInPlace)
{
    // Zero and negative values are numbers but not resistances a part can have, so they are
    // refused like "abc".
    const std::pair<const char*, bool> values[] = {{"4k7", true}, {"2.2 MΩ", true}, {"0", false}, {"-5", false},
                                                   {"abc", false}};
    for (const auto& [text, good] : values)
        EXPECT_EQ(std::holds_alternative<vellisk::code::Decimal>(read_value_cell(text)), good) << text;
    // An empty cell is valid and means no count, which is not the same as zero: "0" is refused
    // below.
    const std::pair<const char*, std::optional<int>> counts[] = {{"", std::nullopt}, {" 3 ", 3}};
    for (const auto& [text, count] : counts)
        EXPECT_EQ(std::get<std::optional<int>>(read_count_cell(text)), count) << text;
    // 1000001 would fit an int, so its refusal shows a ceiling on counts; 99999999999 is beyond a
    // 32-bit int and must be refused, not wrapped to some other number.
    for (const char* bad : {"0", "-1", "2.5", "x", "1000001", "99999999999"})
        EXPECT_TRUE(std::holds_alternative<vellisk::code::BadValue>(read_count_cell(bad))) << bad;
}

} // namespace
