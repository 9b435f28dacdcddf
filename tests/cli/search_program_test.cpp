// SPDX-License-Identifier: GPL-3.0-or-later
// `vellisk combine` and `vellisk divider` run as a user would: answers, exit codes and messages.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "support/run_program.h"

namespace {

using namespace vellisk::testing;

// Runs the vellisk program as a child process and compares its exit code, standard output and
// standard error with literal text. The tests go through run, which puts the input in a file,
// forks, redirects the three standard streams, waits, and hands back a Result holding copies of
// what the child wrote. Its files have fixed names in the scratch folder and the next run
// overwrites them, so runs must follow one another, while earlier Results stay valid. Stock lists
// come from temp_file. Many expectations are whole outputs, so a change of wording, rounding or
// order in the program shows up here.
struct Result {
    int exit_code = -1; // -1 when ended by a signal
    std::string out;
    std::string err;
};

// Writes the text under the scratch folder and returns its path, ready to pass as an argument. The
// same name replaces the earlier file, so two lists needed by one command must have different
// names.
std::string temp_file(const std::string& name, const std::string& text)
{
    const std::string path = scratch_folder() + "/" + name;
    // Binary mode keeps carriage returns, zero bytes and byte-order marks as given. The stream is
    // a temporary that closes at the end of this statement, so the text is on disk before the path
    // is returned.
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

// Blocks until the program has ended. Without an input the child reads an empty file, so a command
// that turns to standard input meets its end at once and does not wait for a terminal.
Result run(std::vector<std::string> arguments, const std::string& input = {})
{
    // Written before the fork, so the child finds it complete. Files in place of pipes also mean
    // that a long output cannot fill a pipe and stall the child while the parent waits for it to
    // end.
    const std::string in = temp_file("search_in", input);
    const std::string out = scratch_folder() + "/search_out", err = scratch_folder() + "/search_err";
    const pid_t pid = fork();
    // fork returns 0 in the child only, so this block is the child's; the parent goes on below
    // with the child's pid.
    if (pid == 0) {
        dup2(open(in.c_str(), O_RDONLY), 0);
        // O_TRUNC matters because run after run reuses this file: without it a short output would
        // keep the tail of a longer earlier one. Descriptors 0, 1 and 2 stay open across an exec,
        // which is how the program inherits these files.
        dup2(open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 1);
        dup2(open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 2);
        // Called after the fork and before the program starts, so that process settings changed
        // here belong to the child and not to the test process.
        leave_no_core_and_no_display();
        exec_program(std::move(arguments));
    }
    int status = 0;
    // Must come before the files are read: only when the child has ended are its output and
    // messages complete.
    waitpid(pid, &status, 0);
    // The exit code can be taken from the status only after a normal exit. A signal gives -1,
    // which matches none of the codes 0, 1 and 2 the tests expect, so a crash fails the test.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, file_contents(out), file_contents(err)};
}

// Without options the search takes E24 values at ±5 % and goes up to three parts. The error is
// measured from the target: (1200 - 1234) / 1234 is -2.76 %. Two parts give 24k x 1.3k / 25.3k =
// 1233.2, and 68 || 68 = 34 makes the third answer exact.
TEST(SearchProgram, CombineAnswersEachCountAndStopsAtTheExactOne)
{
    const Result text = run({"combine", "1234"});
    EXPECT_EQ(text.exit_code, 0);
    EXPECT_EQ(text.out, "1 part: 1.2 kΩ = 1.2 kΩ (-2.76 %), 1.14 kΩ … 1.26 kΩ at ±5 %\n"
                        "2 parts: 24 kΩ || 1.3 kΩ = 1.2332 kΩ (-0.06 %), 1.17154 kΩ … 1.29486 kΩ at ±5 %\n"
                        "3 parts: 1.2 kΩ + (68 Ω || 68 Ω) = 1.234 kΩ (exact), 1.1723 kΩ … 1.2957 kΩ at ±5 %\n");
    EXPECT_EQ(text.err, "");

    // Four parts are allowed, but one is exact, so JSON simply has no entries for the larger
    // counts. --tolerance replaces the tolerance that goes with the series: 4700 less and plus 1 %
    // is 4653 to 4747, where E12 alone would mean ±10 %.
    const Result json = run({"combine", "4k7", "--json", "--parts", "4", "--series", "E12", "--tolerance", "1%"});
    EXPECT_EQ(json.out, "{\"target\": 4700, \"best\": [{\"parts\": 1, \"network\": 4700, \"ohms\": 4700, "
                        "\"error_percent\": 0, \"min_ohms\": 4653, \"max_ohms\": 4747}]}\n");

    // Text output keeps a line for each count asked for and says why it was not searched, where
    // JSON leaves the entry out.
    const Result exact = run({"combine", "4k7", "--parts", "3"});
    EXPECT_EQ(exact.out, "1 part: 4.7 kΩ = 4.7 kΩ (exact), 4.465 kΩ … 4.935 kΩ at ±5 %\n"
                         "2 parts: 1 part is already exact\n3 parts: 1 part is already exact\n");

    // Both --exclude options must count. Without 2k no single part is exact, and without 1k the
    // pair 1k + 1k is gone, which leaves 1.8k + 200. "network" is a bare number for one part and
    // an object for a combination.
    const Result nested = run({"combine", "2k", "--json", "--parts", "2", "--exclude", "2k", "--exclude", "1k"});
    // 1.8k and 2.2k are as near: the text that sorts first.
    EXPECT_EQ(nested.out, "{\"target\": 2000, \"best\": [{\"parts\": 1, \"network\": 1800, \"ohms\": 1800, "
                          "\"error_percent\": -10, \"min_ohms\": 1710, \"max_ohms\": 1890}, {\"parts\": 2, "
                          "\"network\": {\"series\": [1800, 200]}, \"ohms\": 2000, \"error_percent\": 0, "
                          "\"min_ohms\": 1900, \"max_ohms\": 2100}]}\n");
}

// The counts in the stock limit the search: with a third 100 Ω part, three in series would be
// exactly 300 Ω. An answer uses exactly its number of parts, so more parts can be worse: 270 Ω
// with three is off by -10.00 %, 320 Ω with two by +6.67 %.
TEST(SearchProgram, CombineFromAStockWithCounts)
{
    // Covers a comment on its own line, a comment after a value and the x form of a count. The
    // stock adds up to four parts, so the four-part answer uses the whole of it.
    const std::string stock = temp_file("stock.txt", "# drawer 3\n100 x2\n220 x1  # the last one\n47 x1\n");
    const Result result = run({"combine", "300", "--stock", stock, "--parts", "4"});
    EXPECT_EQ(result.exit_code, 0);
    EXPECT_EQ(result.out, "1 part: 220 Ω = 220 Ω (-26.67 %), 209 Ω … 231 Ω at ±5 %\n"
                          "2 parts: 220 Ω + 100 Ω = 320 Ω (+6.67 %), 304 Ω … 336 Ω at ±5 %\n"
                          "3 parts: 220 Ω + (100 Ω || 100 Ω) = 270 Ω (-10.00 %), 256.5 Ω … 283.5 Ω at ±5 %\n"
                          "4 parts: 220 Ω + 47 Ω + (100 Ω || 100 Ω) = 317 Ω (+5.67 %), 301.15 Ω … 332.85 Ω at ±5 %\n");
}

// The same four parts as in the test above, written in other ways, must give the same answers. The
// piped literal is split after its byte-order mark because a hex escape takes in every hex digit
// that follows: \xBF100 would be read as one escape.
TEST(SearchProgram, StockListsAsPeopleKeepThemAddUp)
{
    const std::string expected = "1 part: 220 Ω = 220 Ω (-26.67 %), 209 Ω … 231 Ω at ±5 %\n"
                                 "2 parts: 220 Ω + 100 Ω = 320 Ω (+6.67 %), 304 Ω … 336 Ω at ±5 %\n"
                                 "3 parts: 220 Ω + (100 Ω || 100 Ω) = 270 Ω (-10.00 %), 256.5 Ω … 283.5 Ω at ±5 %\n"
                                 "4 parts: 220 Ω + 47 Ω + (100 Ω || 100 Ω) = 317 Ω (+5.67 %), 301.15 Ω … 332.85 Ω "
                                 "at ±5 %\n";
    // A plain list with a byte-order mark and counts after spaces and tabs, from standard input.
    const Result piped = run({"combine", "300", "--stock", "-", "--parts", "4"}, "\xEF\xBB\xBF" "100 2\n220\t1\n47 x 1\n");
    // The program's own message is printed on failure, since it tells which line of the list was
    // refused.
    EXPECT_EQ(piped.exit_code, 0) << piped.err;
    EXPECT_EQ(piped.out, expected);
    // A spreadsheet's CSV on standard input and a plain list in a file: a second --stock adds its parts.
    const std::string drawer = temp_file("drawer.txt", "47 x1\n220 x1\n");
    // The CSV brings two 100 Ω parts, found by its header, with a Part column to pass over and
    // carriage returns at the line ends. The file brings the 47 and the 220. Only one --stock
    // reads standard input, so the two can be combined.
    const Result both = run({"combine", "300", "--stock", "-", "--parts", "4", "--stock", drawer},
                            "Part,Value,Qty\r\nR1,100,2\r\n");
    EXPECT_EQ(both.exit_code, 0) << both.err;
    EXPECT_EQ(both.out, expected);
}

// Standard input can be read to its end only once, so two readers are a usage error. The check has
// to know /dev/stdin as well as -, and to see two stock lists as well as a list and the targets.
TEST(SearchProgram, StandardInputHoldsTheStockOrTheTargetsNotBoth)
{
    // Arguments, then the message without the program's name in front and the help hint behind,
    // which the loop adds.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        // With the one line piped in, the stock would take it and leave no target.
        {{"combine", "-", "--stock", "/dev/stdin"},
         "--stock '/dev/stdin' and - would both read standard input: give one of them as a file or as arguments"},
        {{"combine", "--stock", "-", "-"},
         "--stock - and - would both read standard input: give one of them as a file or as arguments"},
        {{"combine", "1k", "--stock", "-", "--stock", "/dev/stdin"},
         "--stock reads standard input once: give the other lists as files"},
    };
    for (const auto& [arguments, message] : cases) {
        const Result result = run(arguments, "1k\n");
        EXPECT_EQ(result.exit_code, 2) << arguments.back();
        // Refused before any answer is printed.
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, "vellisk: " + message + "\nTry 'vellisk --help'.\n");
    }
}

TEST(SearchProgram, FiguresAtTheExtremesStayReadable)
{
    // JSON: exact figures exactly, the rest with no float noise, one style for ohms.
    const std::pair<std::vector<std::string>, std::string> json[] = {
        {{"combine", "3k3", "--series", "E12", "--parts", "1", "--json"},
         "{\"target\": 3300, \"best\": [{\"parts\": 1, \"network\": 3300, \"ohms\": 3300, \"error_percent\": 0, "
         "\"min_ohms\": 2970, \"max_ohms\": 3630}]}\n"},
        {{"combine", "10M", "--parts", "1", "--json"},
         "{\"target\": 10000000, \"best\": [{\"parts\": 1, \"network\": 10000000, \"ohms\": 10000000, "
         "\"error_percent\": 0, \"min_ohms\": 9500000, \"max_ohms\": 10500000}]}\n"},
        // Far off in the text; the number kept here.
        {{"combine", "0.000000000001", "--parts", "1", "--json"},
         "{\"target\": 0.000000000001, \"best\": [{\"parts\": 1, \"network\": 1, \"ohms\": 1, "
         "\"error_percent\": 99999999999900, \"min_ohms\": 0.95, \"max_ohms\": 1.05}]}\n"},
    };
    // arguments[1] is the target, which tells the cases apart. The first also shows the tolerance
    // that comes with E12: 3300 less and plus 10 % is 2970 to 3630.
    for (const auto& [arguments, expected] : json)
        EXPECT_EQ(run(arguments).out, expected) << arguments[1];
    const Result given = run({"divider", "--ratio", "0.1234567890123456789", "--json"});
    // The ratio is echoed with all of its 19 decimals, more than a double can hold, so it must not
    // pass through one on its way to the output.
    EXPECT_TRUE(given.out.starts_with("{\"ratio\": 0.1234567890123456789, ")) << given.out;
    const Result volts = run({"divider", "--in", "5", "--out", "3.3", "--json"});
    // The limits take the tolerances against each other. For the lowest ratio R2 is 5 % low and R1
    // 5 % high: 0.66 / 0.34 x 0.95 / 1.05 = 1.7563, and 1.7563 / 2.7563 = 0.637195. The highest
    // ratio swaps the two.
    EXPECT_NE(volts.out.find("\"ratio\": 0.66, \"error_percent\": 0, \"min_ratio\": 0.63719512195122, "
                             "\"max_ratio\": 0.682086614173228, \"vout\": 3.3, "),
              std::string::npos)
        << volts.out;

    // Text: past ±1000 % an error is far off, never a row of digits.
    const Result tiny = run({"combine", "0.000000000001", "--parts", "1"});
    // Exit code 1 goes with an answer here: the nearest network is still printed on standard
    // output, and the note that the target is out of reach goes to standard error.
    EXPECT_EQ(tiny.exit_code, 1);
    EXPECT_EQ(tiny.out, "1 part: 1 Ω = 1 Ω (far off), 950 mΩ … 1.05 Ω at ±5 %\n");
    EXPECT_EQ(tiny.err, "vellisk: 0.000000001 mΩ is out of reach: 1 part makes 1 Ω to 10 MΩ; the nearest, 1 Ω, is far off\n");
    const Result ratio = run({"divider", "--ratio", "0.00000000001"});
    // 1 kΩ under 1 MΩ is the smallest ratio two parts reach, 1 / 1001. That is almost a hundred
    // million times the ratio asked for, so the words take the place of the figure.
    EXPECT_NE(ratio.out.find("2 parts: R1 1 MΩ, R2 1 kΩ: ratio 0.000999001 (far off), "), std::string::npos) << ratio.out;

    // Every error rounds to -100 %: the note names the nearest by resistance, the 40 MΩ printed last.
    const Result huge = run({"combine", "9999999999999999999T", "--parts", "4"});
    EXPECT_EQ(huge.exit_code, 1);
    EXPECT_TRUE(huge.out.ends_with("4 parts: 10 MΩ + 10 MΩ + 10 MΩ + 10 MΩ = 40 MΩ (-100.00 %), 38 MΩ … 42 MΩ at ±5 %\n"))
        << huge.out;
    // The reach comes from the ends of the value range: four 1 Ω parts in parallel make 250 mΩ,
    // and four 10 MΩ parts in series make 40 MΩ.
    EXPECT_EQ(huge.err, "vellisk: 9999999999999999999 TΩ is out of reach: 4 parts make 250 mΩ to 40 MΩ; the nearest, "
                        "40 MΩ, is off by -100.00 %\n");
}

// One output line answers one input line, so a caller can match them by position: the blank line
// gives a blank line and a bad value gives an object with its error. A bad line does not stop the
// lines after it, but it makes the exit code 1.
TEST(SearchProgram, CombineReadsTargetsFromStandardInput)
{
    const Result result = run({"combine", "--json", "--parts", "1", "-"}, "1k\n0\n\n4..7\n");
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_EQ(result.out, "{\"target\": 1000, \"best\": [{\"parts\": 1, \"network\": 1000, \"ohms\": 1000, "
                          "\"error_percent\": 0, \"min_ohms\": 950, \"max_ohms\": 1050}]}\n"
                          "{\"input\": \"0\", \"error\": \"the target must be above 0 Ω\"}\n\n"
                          "{\"input\": \"4..7\", \"error\": \"'4..7' is not a value: expected a resistance such as "
                          "4700, 4.7k, 4.7 kΩ, 4k7 or R47\"}\n");
    EXPECT_EQ(result.err, "vellisk: line 2: the target must be above 0 Ω\nvellisk: line 4: '4..7' is not a value: "
                          "expected a resistance such as 4700, 4.7k, 4.7 kΩ, 4k7 or R47\n");
}

TEST(SearchProgram, DividerForEachForm)
{
    // A regulator: chosen by the output voltage, whose error is printed by it.
    const Result ref = run({"divider", "--ref", "0.9", "--out", "12.91", "--series", "E12"});
    EXPECT_EQ(ref.exit_code, 0);
    // The choice depends on what is compared. By output voltage 15k over 1.2k gives 12.15 V, off
    // by -5.89 %; by ratio it would be off by +6.26 % and lose to 47k over 3.3k, off by -5.89 %.
    // The current is 0.9 V / 1.2 kΩ = 750 µA.
    EXPECT_EQ(ref.out, "R1 from the regulator's output to the tap, its feedback pin; R2 from the tap to ground\n"
                       "2 parts: R1 15 kΩ, R2 1.2 kΩ: ratio 0.0740741, 0.0614334 … 0.0890688 at ±10 %; "
                       "Vout 12.15 V (-5.89 %), 10.1045 V … 14.65 V; 750 µA, 8.4375 mW in R1, 675 µW in R2\n"
                       "3 parts: R1 56 kΩ, R2 39 kΩ || 4.7 kΩ: ratio 0.0696826, 0.0577446 … 0.0838689 at ±10 %; "
                       "Vout 12.9157 V (+0.04 %), 10.731 V … 15.5859 V; 214.566 µA, 2.57817 mW in R1, 193.11 µW in R2\n");
    const Result ref_json = run({"divider", "--ref", "0.8", "--out", "3.3", "--series", "E96", "--json"});
    // The sign shows that the error is the voltage's: 0.8 V x 4720 / 1150 is 3.2835 V, 0.5 % below
    // 3.3 V, while the ratio 0.2436 lies above the wanted 0.2424.
    EXPECT_NE(ref_json.out.find("\"r1\": 3570, \"r2\": 1150, \"ratio\": 0.24364406779661, "
                                "\"error_percent\": -0.50065876152832, "),
              std::string::npos)
        << ref_json.out;

    const Result input = run({"divider", "--in", "5V", "--out", "3.3 V", "--json"});
    // A voltage may come with its unit, with or without a space. "ratio" at the top is the one
    // asked for, 3.3 / 5, and the one inside an entry is what its resistors make, 9100 / 13800.
    EXPECT_TRUE(input.out.starts_with("{\"ratio\": 0.66, \"best\": [{\"parts\": 2, \"r1\": 4700, \"r2\": 9100, "
                                      "\"ratio\": 0.659420289855073, "))
        << input.out;
    // The current is 5 V / 13.8 kΩ. The powers stand in the order R1, R2, and the larger resistor
    // takes the larger share because the same current runs through both.
    EXPECT_NE(input.out.find("\"current_amps\": 0.00036231884057971, "
                             "\"power_watts\": [0.000616992228523419, 0.00119460197437513]}"),
              std::string::npos)
        << input.out;

    // With a bare ratio there is no voltage to work from, so voltages, current and power are null;
    // the keys stay in place.
    const Result ratio = run({"divider", "--ratio", "0.25", "--json"});
    // Exact with two parts: the list ends there.
    EXPECT_EQ(ratio.out, "{\"ratio\": 0.25, \"best\": [{\"parts\": 2, \"r1\": 3000, \"r2\": 1000, \"ratio\": 0.25, "
                         "\"error_percent\": 0, \"min_ratio\": 0.231707317073171, \"max_ratio\": 0.269230769230769, "
                         "\"vout\": null, \"vout_min\": null, \"vout_max\": null, \"current_amps\": null, "
                         "\"power_watts\": null}]}\n");
}

// --count asks for that many answers for each number of parts, ordered by the size of the error
// whatever its sign: -2.76, +5.35, -10.86 %. In text only the first of a group names its number of
// parts; the others are indented under it.
TEST(SearchProgram, CountListsTheNextBestUnderEachCountsBest)
{
    const Result text = run({"combine", "1234", "--parts", "2", "--count", "3"});
    EXPECT_EQ(text.exit_code, 0);
    EXPECT_EQ(text.out, "1 part: 1.2 kΩ = 1.2 kΩ (-2.76 %), 1.14 kΩ … 1.26 kΩ at ±5 %\n"
                        "  1.3 kΩ = 1.3 kΩ (+5.35 %), 1.235 kΩ … 1.365 kΩ at ±5 %\n"
                        "  1.1 kΩ = 1.1 kΩ (-10.86 %), 1.045 kΩ … 1.155 kΩ at ±5 %\n"
                        "2 parts: 24 kΩ || 1.3 kΩ = 1.2332 kΩ (-0.06 %), 1.17154 kΩ … 1.29486 kΩ at ±5 %\n"
                        "  1.2 kΩ + 33 Ω = 1.233 kΩ (-0.08 %), 1.17135 kΩ … 1.29465 kΩ at ±5 %\n"
                        "  1.2 kΩ + 36 Ω = 1.236 kΩ (+0.16 %), 1.1742 kΩ … 1.2978 kΩ at ±5 %\n");

    // Still ends at the first exact count; every answer in "best", in order.
    const Result json = run({"combine", "4k7", "--count", "2", "--json"});
    // The second answer is a tie: 4.3k and 5.1k both lie 400 Ω from 4.7k, and 4300 sorts first.
    // JSON has no nesting for runners-up, so the same "parts" number appears twice.
    EXPECT_EQ(json.out, "{\"target\": 4700, \"best\": [{\"parts\": 1, \"network\": 4700, \"ohms\": 4700, "
                        "\"error_percent\": 0, \"min_ohms\": 4465, \"max_ohms\": 4935}, {\"parts\": 1, "
                        "\"network\": 4300, \"ohms\": 4300, \"error_percent\": -8.51063829787234, "
                        "\"min_ohms\": 4085, \"max_ohms\": 4515}]}\n");

    const Result divider = run({"divider", "--ratio", "0.2345", "--count", "2", "--json"});
    std::string parts;
    // The key with its quotes, colon and space is 9 characters long, so the digit is at + 9 and
    // the search goes on from at + 10. One character is enough because a divider here has 2 or 3
    // parts.
    for (std::size_t at = 0; (at = divider.out.find("\"parts\": ", at)) != std::string::npos; at += 10)
        parts += divider.out[at + 9];
    // Two answers with two parts, then two with three: the groups are complete and come in order.
    EXPECT_EQ(parts, "2233") << divider.out;
    const Result divider_text = run({"divider", "--ratio", "0.2345", "--count", "2"});
    EXPECT_NE(divider_text.out.find("\n  R1 "), std::string::npos) << divider_text.out;
}

// In this wiring R1 has the reference across it and so sets the current, and R2 carries that
// current and the pin's. The roles differ from --ref, where the reference is across R2.
TEST(SearchProgram, DividerForAnAdjustableRegulator)
{
    // Vout = 1.25 V x (1 + R2/R1) + 50 µA x R2, parts from 100 Ω to 100 kΩ.
    const Result text = run({"divider", "--adjust", "1.25", "--out", "5"});
    EXPECT_EQ(text.exit_code, 0);
    // Traced: 1.25 x (1 + 1500 / 510) = 4.92647 V, and 50 µA x 1.5 kΩ adds 0.075 V, which makes
    // 5.00147 V. R1 carries 1.25 V / 510 Ω = 2.45098 mA; the power in R2 is reckoned with the
    // pin's 50 µA on top.
    EXPECT_EQ(text.out, "R1 from the regulator's output to its adjust pin, the 1.25 V reference across it; R2 from the "
                        "adjust pin to ground, which carries the pin's 50 µA as well\n"
                        "2 parts: R1 510 Ω, R2 1.5 kΩ: Vout 5.00147 V (+0.03 %), 4.64758 V … 5.39222 V at ±5 %; "
                        "2.45098 mA through R1, 3.06373 mW in R1, 9.38235 mW in R2\n"
                        "3 parts: R1 100 Ω, R2 75 kΩ || 300 Ω: Vout 5 V (exact), 4.64353 V … 5.39391 V at ±5 %; "
                        "12.5 mA through R1, 15.625 mW in R1, 47.0625 mW in R2\n");

    // No adjust current: 330 over 1k is 5.0379 V; the ratio keys are null.
    const Result json = run({"divider", "--adjust", "1.25", "--out", "5", "--adj-current", "0", "--json", "--series", "E12"});
    EXPECT_TRUE(json.out.starts_with("{\"ratio\": null, \"vout_wanted\": 5, \"adj_current_amps\": 0, \"best\": "
                                     "[{\"parts\": 2, \"r1\": 330, \"r2\": 1000, \"ratio\": null, "
                                     "\"error_percent\": 0.757575757575761, \"min_ratio\": null, \"max_ratio\": null, "
                                     "\"vout\": 5.03787878787879, "))
        << json.out;

    // The reach needs both resistors at their limits. The highest output has 100 Ω for R1 and 1k +
    // 1k for R2: 1.25 x 21 + 50 µA x 2 kΩ = 26.35 V. The lowest has 1k for R1 and 100 || 100 for
    // R2: 1.25 x 1.05 + 0.0025 = 1.315 V.
    const Result far = run({"divider", "--adjust", "1.25", "--out", "30", "--max", "1k", "--series", "E12"});
    EXPECT_EQ(far.exit_code, 1);
    EXPECT_EQ(far.err, "vellisk: Vout 30 V is out of reach: 2 or 3 parts make 1.315 V to 26.35 V; the nearest, Vout "
                       "26.35 V, is off by -12.17 %\n");
}

// With --total the runners-up are not simply the next smallest errors. The list starts at the
// smallest error, and the answer after it accepts a larger one to come nearer the total: from
// exact at -50.50 % to +0.30 % at +5.50 %. With three parts the gain is small, -1.00 to -0.99 %,
// but it still earns its place.
TEST(SearchProgram, DividerWithATotalListsTheTradeOffFromTheSmallestError)
{
    const Result text = run({"divider", "--ref", "0.8", "--out", "3.3", "--total", "20k", "--count", "2"});
    EXPECT_EQ(text.exit_code, 0);
    EXPECT_EQ(text.out,
              "R1 from the regulator's output to the tap, its feedback pin; R2 from the tap to ground\n"
              "2 parts: R1 7.5 kΩ, R2 2.4 kΩ: ratio 0.242424, 0.22452 … 0.261275 at ±5 %; Vout 3.3 V (exact), 3.0619 V … "
              "3.56316 V; 333.333 µA, 833.333 µW in R1, 266.667 µW in R2; R1 + R2 9.9 kΩ, -50.50 % from 20 kΩ\n"
              "  R1 16 kΩ, R2 5.1 kΩ: ratio 0.241706, 0.223839 … 0.260521 at ±5 %; Vout 3.3098 V (+0.30 %), 3.07077 V … "
              "3.57399 V; 156.863 µA, 393.695 µW in R1, 125.49 µW in R2; R1 + R2 21.1 kΩ, +5.50 % from 20 kΩ\n"
              "3 parts: R1 15 kΩ, R2 2.4 kΩ + 2.4 kΩ: ratio 0.242424, 0.22452 … 0.261275 at ±5 %; Vout 3.3 V (exact), "
              "3.0619 V … 3.56316 V; 166.667 µA, 416.667 µW in R1, 133.333 µW in R2; R1 + R2 19.8 kΩ, -1.00 % from 20 kΩ\n"
              "  R1 15 kΩ, R2 82 kΩ || 5.1 kΩ: ratio 0.242477, 0.22457 … 0.261331 at ±5 %; Vout 3.29928 V (-0.02 %), "
              "3.06126 V … 3.56237 V; 166.619 µA, 416.428 µW in R1, 133.295 µW in R2; R1 + R2 19.8014 kΩ, -0.99 % from "
              "20 kΩ\n");

    // --current from the output voltage: 3.3 V at 200 µA is 16.5 kΩ; five of each size unless told.
    const Result json = run({"divider", "--ref", "0.8", "--out", "3.3", "--current", "0.0002", "--json"});
    std::size_t entries = 0;
    for (std::size_t at = 0; (at = json.out.find("\"total_ohms\": ", at)) != std::string::npos; ++at)
        ++entries;
    // Five entries with two parts and five with three. Every entry must carry the key, as
    // --current is turned into a total.
    EXPECT_EQ(entries, 10u) << json.out;
    // The closing brace in the pattern pins the value to exactly 9900 and the key to the end of
    // its entry. This is 7.5k + 2.4k, the exact pair of the text case above.
    EXPECT_NE(json.out.find("\"total_ohms\": 9900}"), std::string::npos) << json.out;
}

// The held resistor is one part and stays as given, so with three parts both others go to the free
// side. With R1 at 4.99k, 300k || 10k is 9677 Ω and the ratio 0.65979.
TEST(SearchProgram, DividerHoldsOneResistorAndFindsTheOther)
{
    // 4.99 kΩ is no E24 value: held all the same.
    const Result r1 = run({"divider", "--in", "5", "--out", "3.3", "--r1", "4.99k"});
    EXPECT_EQ(r1.exit_code, 0);
    // The line break in front ties the match to the start of a line, which also shows that the
    // heading comes before it.
    EXPECT_NE(r1.out.find("\n2 parts: R1 4.99 kΩ, R2 10 kΩ: ratio 0.667111 (+1.08 %)"), std::string::npos) << r1.out;
    EXPECT_NE(r1.out.find("\n3 parts: R1 4.99 kΩ, R2 300 kΩ || 10 kΩ: ratio 0.65979 (-0.03 %)"), std::string::npos)
        << r1.out;
    const Result r2 = run({"divider", "--in", "5", "--out", "3.3", "--r2", "10k"});
    EXPECT_NE(r2.out.find("\n3 parts: R1 30 kΩ || 6.2 kΩ, R2 10 kΩ: "), std::string::npos) << r2.out;

    // Out of reach with R1 held: the other side alone decides how far it can go.
    const Result far = run({"divider", "--in", "5", "--out", "4.9", "--r1", "100k", "--series", "E12"});
    EXPECT_EQ(far.exit_code, 1);
    // With R1 at 100k, the other side runs from 1k || 1k = 500 Ω to 1M + 1M = 2 MΩ: 500 / 100500 =
    // 0.00497512 and 2 / 2.1 = 0.952381.
    EXPECT_EQ(far.err, "vellisk: the ratio 0.98 is out of reach: 2 or 3 parts make 0.00497512 to 0.952381; the nearest, "
                       "ratio 0.952381, is off by -2.82 %\n");
}

// The two-part answer is printed though three parts come nearer; the note names the nearest of
// them all. That is 1k || 1k under 1 MΩ, 500 / 1000500 = 0.00049975, five times the ratio asked
// for and so off by +399.75 %.
TEST(SearchProgram, DividerOutOfReachAnswersTheNearestAndExitsWithOne)
{
    const Result result = run({"divider", "--in", "100", "--out", "0.01"});
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_NE(result.out.find("2 parts: R1 1 MΩ, R2 1 kΩ: ratio 0.000999001 (+899.00 %)"), std::string::npos) << result.out;
    EXPECT_EQ(result.err, "vellisk: the ratio 0.0001 is out of reach: 2 or 3 parts make 0.00049975 to 0.9995; the "
                          "nearest, ratio 0.00049975, is off by +399.75 %\n");
}

TEST(SearchProgram, DividerReadsRatiosOrOutputsOnePerLine)
{
    // Four kinds of line in one run: a good one, a blank one, one that is no number and one out of
    // reach. The last two make the exit code 1, and the good one is still answered.
    const Result ratios = run({"divider", "--ratio", "-", "--series", "E12"}, "0.5\n\nhalf\n0.0001\n");
    EXPECT_EQ(ratios.exit_code, 1);
    // In text an answer is headed by its input, as several share the output. The line that is no
    // number leaves no message here, only on standard error; with --json it would have an object
    // of its own.
    EXPECT_EQ(ratios.out, "0.5:\nR1 from the top to the tap; R2 from the tap to ground\n"
                          "2 parts: R1 1 kΩ, R2 1 kΩ: ratio 0.5 (exact), 0.45 … 0.55 at ±10 %\n"
                          "3 parts: 2 parts are already exact\n\n\n"
                          "0.0001:\nR1 from the top to the tap; R2 from the tap to ground\n"
                          "2 parts: R1 1 MΩ, R2 1 kΩ: ratio 0.000999001 (+899.00 %), 0.000817513 … 0.00122073 at ±10 %\n"
                          "3 parts: R1 1 MΩ, R2 1 kΩ || 1 kΩ: ratio 0.00049975 (+399.75 %), 0.000408924 … 0.000610738 "
                          "at ±10 %\n");
    EXPECT_EQ(ratios.err, "vellisk: line 3: --ratio: 'half' is not a ratio: expected a number above 0 and below 1, such "
                          "as 0.25\nvellisk: line 4: the ratio 0.0001 is out of reach: 2 or 3 parts make 0.00049975 to "
                          "0.9995; the nearest, ratio 0.00049975, is off by +399.75 %\n");

    // The reference is fixed and the outputs vary, so the check that --ref lies below --out is
    // made line by line: 3.3 is answered and 0.5 is refused, with the same message as on the
    // command line.
    const Result outputs = run({"divider", "--ref", "0.8", "--out", "-", "--json", "--series", "E96"}, "3.3\n0.5\n");
    EXPECT_EQ(outputs.exit_code, 1);
    EXPECT_TRUE(outputs.out.starts_with("{\"ratio\": 0.242424242424242, \"best\": [{\"parts\": 2, ")) << outputs.out;
    EXPECT_TRUE(outputs.out.ends_with("\n{\"input\": \"0.5\", \"error\": \"--ref '0.8' must be below --out '0.5'\"}\n"))
        << outputs.out;

    // Standard input read twice is refused before anything is read.
    const Result twice = run({"divider", "--ratio", "-", "--stock", "-"}, "10k\n");
    EXPECT_EQ(twice.exit_code, 2);
}

// Code 1 stands for a value that cannot be used or met, code 2 for options that are missing,
// repeated or do not go together, and only code 2 brings the hint to --help. One case ends with 0:
// a repeated or unmatched --exclude is worth a note but does not stop the search.
TEST(SearchProgram, BadValuesExitWithOneAndUsageErrorsWithTwo)
{
    const std::string empty = temp_file("empty.txt", "# nothing yet\n");
    // A well-formed line with a count of zero, so the list is read without fault and still leaves
    // nothing to build from. That is a different message from a file with no values.
    const std::string out_of_stock = temp_file("none_left.txt", "10k x0\n");
    // The length is given because the text holds zero bytes: built from the bare literal, the
    // string would end after the first digit.
    const std::string utf16 = temp_file("utf16.txt", std::string("\xFF\xFE" "1\0k\0\n\0", 8));
    // Follows the message when a stock file cannot be understood. It is not added when the file
    // cannot be opened or when its values are used up, since the format is not at fault there.
    const std::string forms = "vellisk: a stock list is UTF-8 text: one value a line, a count after it if limited (10k, "
                              "10k 3, 4k7 x 2), # for comments; or CSV whose first line names the value column "
                              "(Value,Qty)\n";
    // The fault is on the third line, after two good ones, so the line number in the message is
    // put to the test.
    const std::string bad_line = temp_file("bad.txt", "10k\n4k7 x2\nabc x1\n");
    const std::string fraction = temp_file("fraction.txt", "10k x1.5\n");
    const std::string stock = temp_file("good.txt", "10k\n");
    // Arguments, exit code and the whole of standard error. The range 2.1k to 2.15k falls between
    // the neighbours 2k and 2.2k of E24, and the count with twenty digits is beyond 64 bits, so it
    // must be refused and not wrap round to some small number.
    const std::tuple<std::vector<std::string>, int, std::string> cases[] = {
        {{"combine", "0"}, 1, "vellisk: the target must be above 0 Ω\n"},
        {{"combine", "1k", "--parts", "0"}, 1, "vellisk: --parts '0': expected a number of parts from 1 to 4\n"},
        {{"combine", "1k", "--parts", "5"}, 1, "vellisk: --parts '5': expected a number of parts from 1 to 4\n"},
        {{"combine", "1k", "--min", "2.1k", "--max", "2.15k"}, 1, "vellisk: no value of E24 lies from 2.1 kΩ to 2.15 kΩ\n"},
        {{"combine", "1k", "--series", "E5"}, 1, "vellisk: 'E5' is not a series: expected E3, E6, E12, E24, E48, E96 or E192\n"},
        {{"combine", "1k", "--exclude", "1k", "--series", "E6", "--exclude", "1k", "--exclude", "1.7k"}, 0,
         "vellisk: --exclude 1 kΩ is given more than once\n"
         "vellisk: --exclude 1.7 kΩ: no such value among the parts; nothing left out\n"},
        {{"combine", "1k", "--stock", stock, "--exclude", "10k"}, 1, "vellisk: --exclude 10 kΩ leaves no parts\n"},
        {{"combine", "1k", "--stock", empty}, 1,
         "vellisk: the stock file '" + empty + "': no line lists a value\n" + forms},
        {{"combine", "1k", "--stock", out_of_stock}, 1,
         "vellisk: the stock file '" + out_of_stock + "': the stock lists no value above 0 Ω that is in stock\n"},
        {{"combine", "1k", "--stock", bad_line}, 1,
         "vellisk: the stock file '" + bad_line + "': line 3: 'abc' is not a value: expected a resistance such as "
         "4700, 4.7k, 4.7 kΩ, 4k7 or R47\n" + forms},
        {{"combine", "1k", "--stock", fraction}, 1,
         "vellisk: the stock file '" + fraction + "': line 1: 'x1.5' is not a count: expected a whole number, such as 3 "
         "or x3\n" + forms},
        {{"combine", "1k", "--stock", utf16}, 1,
         "vellisk: the stock file '" + utf16 + "': it is UTF-16 text (it starts with a UTF-16 byte-order mark): save "
         "it as UTF-8\n" + forms},
        {{"combine", "1k", "--stock", stock, "--stock", bad_line}, 1,
         "vellisk: the stock file '" + bad_line + "': line 3: 'abc' is not a value: expected a resistance such as "
         "4700, 4.7k, 4.7 kΩ, 4k7 or R47\n" + forms},
        {{"combine", "1k", "--stock", "/nonexistent"}, 1,
         "vellisk: cannot open the stock file '/nonexistent': No such file or directory\n"},
        {{"combine", "1k", "--stock", stock, "--series", "E12"}, 2,
         "vellisk: --stock names the parts: --series, --min and --max cannot go with it\nTry 'vellisk --help'.\n"},
        {{"combine", "1k", "--tolerance", "1%", "--tolerance", "2%"}, 2,
         "vellisk: --tolerance is given twice: it takes one value\nTry 'vellisk --help'.\n"},
        {{"combine", "1k", "--min", "10", "--max", "1k", "--min", "100"}, 2,
         "vellisk: --min is given twice: it takes one value\nTry 'vellisk --help'.\n"},
        {{"combine"}, 2, "vellisk: combine needs one target value, as in vellisk combine 1234 --parts 4 --series E12\n"
                         "Try 'vellisk --help'.\n"},
        {{"divider"}, 2, "vellisk: divider takes one of --ratio R, --in V with --out V, --ref V with --out V, or --adjust V with --out V\n"
                         "Try 'vellisk --help'.\n"},
        {{"divider", "--ratio", "0.5", "--in", "5", "--out", "2"}, 2,
         "vellisk: divider takes one of --ratio R, --in V with --out V, --ref V with --out V, or --adjust V with --out V\nTry 'vellisk --help'.\n"},
        {{"divider", "--in", "5"}, 2,
         "vellisk: divider takes one of --ratio R, --in V with --out V, --ref V with --out V, or --adjust V with --out V\nTry 'vellisk --help'.\n"},
        {{"divider", "--ratio", "1"}, 1,
         "vellisk: --ratio: '1' is not a ratio: expected a number above 0 and below 1, such as 0.25\n"},
        {{"divider", "--in", "3.3", "--out", "5"}, 1, "vellisk: --out '5' must be below --in '3.3'\n"},
        {{"divider", "--ref", "5", "--out", "3.3"}, 1, "vellisk: --ref '5' must be below --out '3.3'\n"},
        {{"divider", "--in", "-5", "--out", "3.3"}, 1,
         "vellisk: --in: '-5' is not a voltage: expected a number of volts above 0, such as 5, 3.3V or 1.25 V\n"},
        {{"divider", "--in", "0", "--out", "3.3"}, 1,
         "vellisk: --in: '0' is not a voltage: expected a number of volts above 0, such as 5, 3.3V or 1.25 V\n"},
        {{"combine", "1k", "--count", "0"}, 1, "vellisk: --count '0': expected a whole number from 1 to 20\n"},
        {{"divider", "--ratio", "0.5", "--current", "0.001"}, 2,
         "vellisk: --current needs a voltage: give --in, --ref or --adjust, or --total in its place\nTry 'vellisk --help'.\n"},
        {{"divider", "--in", "5", "--out", "1", "--current", "0.001", "--total", "1k"}, 2,
         "vellisk: --total and --current are two ways to ask the same: give one of them\nTry 'vellisk --help'.\n"},
        {{"divider", "--in", "5", "--out", "1", "--current", "0"}, 1,
         "vellisk: --current: '0' is not a current: expected a current above 0, such as 0.05, 50mA, 50 µA or 5e-5\n"},
        {{"divider", "--in", "5", "--out", "1", "--total", "0"}, 1, "vellisk: --total must be above 0 Ω\n"},
        {{"divider", "--ratio", "0.5", "--r1", "1k", "--r2", "1k"}, 2,
         "vellisk: --r1 and --r2 hold one resistor each: give one of them, and the search finds the other\n"
         "Try 'vellisk --help'.\n"},
        {{"divider", "--ratio", "0.5", "--r2", "0"}, 1, "vellisk: --r2 must be above 0 Ω\n"},
        {{"divider", "--ratio", "0.5", "--adj-current", "0"}, 2, "vellisk: --adj-current goes with --adjust\nTry 'vellisk --help'.\n"},
        {{"divider", "--adjust", "1.25", "--out", "1.25"}, 1, "vellisk: --adjust '1.25' must be below --out '1.25'\n"},
        {{"divider", "--adjust", "1.25", "--out", "5", "--adj-current", "-1"}, 1,
         "vellisk: --adj-current: '-1' is not a current: expected a current such as 0.05, 50mA, 50 µA or 5e-5\n"},
        {{"divider", "--adjust", "1.25", "--ref", "1.25", "--out", "5"}, 2,
         "vellisk: divider takes one of --ratio R, --in V with --out V, --ref V with --out V, or --adjust V with --out V\n"
         "Try 'vellisk --help'.\n"},
        {{"divider", "--ratio", "0.5", "--count", "21"}, 1, "vellisk: --count '21': expected a whole number from 1 to 20\n"},
        {{"combine", "1k", "--count", "99999999999999999999"}, 1,
         "vellisk: --count '99999999999999999999': expected a whole number from 1 to 20\n"},
        {{"divider", "--ratio", "0.5", "--count", "-1"}, 1, "vellisk: --count '-1': expected a whole number from 1 to 20\n"},
    };
    for (const auto& [arguments, code, message] : cases) {
        const Result result = run(arguments);
        EXPECT_EQ(result.exit_code, code) << arguments.back();
        // Compared whole, so an additional warning fails the case too. The last argument serves as
        // the label, which needs at least one argument in each case.
        EXPECT_EQ(result.err, message) << arguments.back();
    }
}

// Being out of reach is an answer, not a failure to answer: both counts are printed as usual, and
// the exit code 1 lets a script notice. Two 10 MΩ parts in series make the most, 20 MΩ, and two 1
// Ω parts in parallel the least, 500 mΩ.
TEST(SearchProgram, OutOfReachAnswersTheNearestAndSaysHowFarOff)
{
    const Result result = run({"combine", "100M", "--parts", "2"});
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_EQ(result.out, "1 part: 10 MΩ = 10 MΩ (-90.00 %), 9.5 MΩ … 10.5 MΩ at ±5 %\n"
                          "2 parts: 10 MΩ + 10 MΩ = 20 MΩ (-80.00 %), 19 MΩ … 21 MΩ at ±5 %\n");
    EXPECT_EQ(result.err, "vellisk: 100 MΩ is out of reach: 2 parts make 500 mΩ to 20 MΩ; the nearest, 20 MΩ, "
                          "is off by -80.00 %\n");
}

TEST(SearchProgram, HelpShowsBothCommandsWithAnExample)
{
    const Result overview = run({"--help"});
    // Looks for the examples only, so the rest of the help can be reworded without touching this
    // test.
    for (const char* example : {"vellisk combine 1234 --parts 4 --series E12", "vellisk divider --ref 0.8 --out 3.3"})
        EXPECT_NE(overview.out.find(example), std::string::npos) << overview.out;
    for (const char* command : {"combine", "divider"}) {
        const Result help = run({command, "--help"});
        EXPECT_EQ(help.exit_code, 0);
        // The example must be for the command asked about: its name is joined to the pattern, so
        // help for the other command would not match.
        EXPECT_NE(help.out.find(std::string("Example: vellisk ") + command), std::string::npos) << help.out;
        EXPECT_NE(help.out.find("--stock <FILE>"), std::string::npos) << help.out;
    }
}

} // namespace
