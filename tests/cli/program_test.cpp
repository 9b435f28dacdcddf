// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the built program as a user would in a terminal with no display.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "support/run_program.h"

namespace {

using namespace vellisk::testing;

// Runs the built program in a child process and checks its exit code, ending signal and output.
// Most tests go through run(), which writes the input to a scratch file, forks, redirects the
// standard streams, prepares the environment, executes the program, waits and reads the output
// back into this struct. A Setting alters that path for one call. The scratch files are reused, so
// runs must follow one another and not overlap. One test forks by itself, because its pipes must
// stay open while the program works. Code 0 is an answer, 1 a refused value or failed write, 2 a
// usage error.
struct Result {
    int exit_code = -1; // -1 when ended by a signal
    int signal = 0;     // the signal that ended it
    // Read back from the capture file, so it stays empty when a Setting sends standard output
    // elsewhere.
    std::string out;
    std::string err;
};

// How the program is run, besides its arguments.
struct Setting {
    // Reaches the program as a regular file, so end of input follows the last byte, and at once
    // when this is empty.
    std::string input;
    // Sets ("NAME=value") or removes ("NAME") variables.
    std::vector<std::string> environment;
    // A file for standard output in place of the one read back ("/dev/full").
    std::string out_to;
    // Standard output a pipe that nobody reads any more.
    bool out_to_closed_pipe = false;
    // Decides how a write to the closed pipe ends: with true it returns EPIPE, with false the
    // signal's default action kills the program.
    bool sigpipe_ignored = false;
};

Setting with_input(std::string input)
{
    Setting setting;
    setting.input = std::move(input);
    return setting;
}

Setting with_environment(std::vector<std::string> environment)
{
    Setting setting;
    setting.environment = std::move(environment);
    return setting;
}

// No DISPLAY or WAYLAND_DISPLAY, and a platform plugin that does not exist:
// anything that reached for the window system would fail.
void prepare_child(const std::string& dir, const std::vector<std::string>& environment)
{
    // Called in the child between fork and exec, so the test process keeps its own environment.
    leave_no_core_and_no_display();
    setenv("QT_QPA_PLATFORM", "no-such-platform", 1);
    // With WAYLAND_DISPLAY unset a Wayland client still tries a default socket in this directory;
    // the scratch folder keeps the user's own socket out of reach.
    setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
    // Applied last, so an entry can undo what is set above: a bare QT_QPA_PLATFORM removes the
    // plugin name, and QT_QPA_PLATFORM=offscreen replaces it.
    for (const std::string& variable : environment) {
        // Splits at the first '=' only, so A=b=c sets A to b=c.
        if (const auto equals = variable.find('='); equals != std::string::npos)
            setenv(variable.substr(0, equals).c_str(), variable.substr(equals + 1).c_str(), 1);
        else
            unsetenv(variable.c_str());
    }
}

// Returns only after the program has ended, so the whole input must be known beforehand.
Result run(std::vector<std::string> arguments, const Setting& setting = {})
{
    const std::string& dir = scratch_folder();
    const std::string in_path = dir + "/vellisk_in", out_path = dir + "/vellisk_out", err_path = dir + "/vellisk_err";
    // The unnamed stream is closed at the end of the statement, so the input is complete in the
    // file before the fork.
    std::ofstream(in_path, std::ios::binary) << setting.input;
    // Empties what the previous run left. When standard output goes to another file or a pipe, the
    // child does not open this one, and old text would be read back as this run's answer.
    std::ofstream(out_path, std::ios::binary | std::ios::trunc).flush();
    int closed_pipe[2] = {-1, -1};
    if (setting.out_to_closed_pipe) {
        EXPECT_EQ(pipe(closed_pipe), 0);
        // Closed before the fork, so neither process holds a read end and the program's first
        // write already finds no reader.
        close(closed_pipe[0]);
    }

    const pid_t pid = fork();
    if (pid == 0) {
        dup2(open(in_path.c_str(), O_RDONLY), 0);
        if (setting.out_to_closed_pipe)
            dup2(closed_pipe[1], 1);
        else
            dup2(open(setting.out_to.empty() ? out_path.c_str() : setting.out_to.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 1);
        // Kept apart from standard output, so a message can still be read when the answer could
        // not be written.
        dup2(open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 2);
        // An ignored signal stays ignored across exec. Setting it either way keeps the result
        // independent of how the test runner itself was started.
        signal(SIGPIPE, setting.sigpipe_ignored ? SIG_IGN : SIG_DFL);
        prepare_child(dir, setting.environment);
        // The child must not get past this call, or it would carry on with the parent's half of
        // the function.
        exec_program(std::move(arguments));
    }
    // The child has its own copy of the write end; dropping this one keeps descriptors from piling
    // up over many runs.
    if (setting.out_to_closed_pipe)
        close(closed_pipe[1]);
    int status = 0;
    waitpid(pid, &status, 0);
    // A normal end gives the exit code and signal 0, an end by signal gives -1 and its number, so
    // the two cannot be confused. The files are read only now, after the wait, when nothing more
    // is written to them.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, WIFSIGNALED(status) ? WTERMSIG(status) : 0,
            file_contents(out_path), file_contents(err_path)};
}

TEST(Program, AnswersWithNoDisplay)
{
    const Result decoded = run({"decode", "yellow", "violet", "red", "gold"});
    EXPECT_EQ(decoded.exit_code, 0);
    // 5 % of 4.7 kΩ is 0.235 kΩ, which puts the limits at 4.465 kΩ and 4.935 kΩ.
    EXPECT_EQ(decoded.out, "4.7 kΩ ±5 % (4.465 kΩ … 4.935 kΩ)\n");
    EXPECT_EQ(decoded.err, "");

    const Result version = run({"--version"});
    // Compared in full, so this text has to change together with the version or the build number.
    EXPECT_EQ(version.out, "Vellisk 1.8.1, Build 94\n");
    EXPECT_EQ(version.exit_code, 0);

    const Result encoded = run({"encode", "--json", "4k7", "--tolerance", "5%"});
    // With two digits 4700 is 47 × 10², yellow violet red and the marking 472. With three it is
    // 470 × 10, yellow violet black brown and 4701.
    EXPECT_EQ(encoded.out, "{\"ohms\": 4700, \"bands4\": [\"yellow\", \"violet\", \"red\", \"gold\"], "
                           "\"bands5\": [\"yellow\", \"violet\", \"black\", \"brown\", \"gold\"], \"smd\": [\"472\", \"4701\"]}\n");
    EXPECT_EQ(encoded.exit_code, 0);

    const Result nearest = run({"nearest", "9.9k", "--series", "E12"});
    // The deviation is taken from the value asked for: (10 − 9.9) / 9.9 is +1.01 %. 10 kΩ is both
    // the nearest value and the one above.
    EXPECT_EQ(nearest.out, "9.9 kΩ in E12: nearest 10 kΩ (+1.01 %), below 8.2 kΩ, above 10 kΩ\n");

    for (const char* command : {"decode", "encode", "nearest"}) {
        const Result help = run({command, "--help"});
        EXPECT_EQ(help.exit_code, 0);
        // Only the beginning of the example is looked for, so its arguments can change without
        // touching this test.
        EXPECT_NE(help.out.find(std::string("Example: vellisk ") + command), std::string::npos) << help.out;
    }
    const Result help = run({"--help"});
    EXPECT_EQ(help.exit_code, 0);
    for (const char* example : {"vellisk decode yellow violet red gold", "vellisk decode 4R7", "vellisk encode 4k7",
                                "vellisk nearest 4.5k"})
        EXPECT_NE(help.out.find(example), std::string::npos) << help.out;
}

TEST(Program, ABadValueExitsWithOneAndSaysWhatWasExpected)
{
    // Messages are compared whole, prefix and line end included, so any rewording must be made
    // here too. '-47' reaches encode as an operand and fails as a value, with exit code 1, and not
    // as an unknown option with 2.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"encode", "4..7"}, "vellisk: '4..7' is not a value: expected a resistance such as 4700, 4.7k, 4.7 kΩ, 4k7 or R47\n"},
        {{"encode", "-47"}, "vellisk: '-47' is not a value: expected a resistance such as 4700, 4.7k, 4.7 kΩ, 4k7 or R47\n"},
        // A character that would not show is shown escaped.
        {{"encode", "4k7\xC2\xA0"},
         "vellisk: '4k7\\u00A0' is not a value: expected a resistance such as 4700, 4.7k, 4.7 kΩ, 4k7 or R47\n"},
        {{"nearest", "--json", "1k", "--series", "E5"},
         "vellisk: 'E5' is not a series: expected E3, E6, E12, E24, E48, E96 or E192\n"},
        {{"encode", "1k", "--tolerance", "3%"},
         "vellisk: no colour stands for a tolerance of 3 %: expected 0.01, 0.02, 0.05, 0.1, 0.25, 0.5, 1, 2, 5 or 10 %\n"},
        {{"decode", "gold", "violet", "red"}, "vellisk: 'gold' cannot be band 1, a digit: expected black, brown, red, "
                                              "orange, yellow, green, blue, violet, grey or white\n"},
    };
    for (const auto& [arguments, message] : cases) {
        const Result outcome = run(arguments);
        EXPECT_EQ(outcome.exit_code, 1) << arguments[1];
        // The refusal goes to standard error even with --json, so whoever reads standard output
        // finds nothing there to mistake for an answer.
        EXPECT_EQ(outcome.out, "") << arguments[1];
        EXPECT_EQ(outcome.err, message);
    }
}

// Comparing two runs with each other tests the reading of numbers alone, whatever the answer looks
// like. In the rows 100 µΩ is 100 × 10⁻⁶ or 0.0001, 470u is 0.00047, 3300mV is 3.3V, and the V in
// 3V3 stands for the decimal point.
TEST(Program, EveryCommandReadsEveryNotationAlike)
{
    // Each pair asks the same question in a newer notation and in a classic one.
    const std::pair<std::vector<std::string>, std::vector<std::string>> cases[] = {
        {{"encode", "4.7E3", "--tolerance", "1e0%"}, {"encode", "4k7", "--tolerance", "1%"}},
        {{"nearest", "100 µΩ", "--json"}, {"nearest", "0.0001", "--json"}},
        {{"nearest", "2.2MEG"}, {"nearest", "2.2M"}},
        {{"combine", "1e3", "--parts", "2", "--min", "470u", "--max", "1meg"},
         {"combine", "1000", "--parts", "2", "--min", "0.00047", "--max", "1M"}},
        {{"combine", "100 R", "--parts", "1", "--tolerance", ".5%", "--exclude", "+1e2"},
         {"combine", "100", "--parts", "1", "--tolerance", "0.5%", "--exclude", "100"}},
        {{"divider", "--in", "5e0", "--out", "3V3", "--series", "E12"}, {"divider", "--in", "5", "--out", "3.3", "--series", "E12"}},
        {{"divider", "--ref", "+.8", "--out", "3300mV"}, {"divider", "--ref", "0.8", "--out", "3.3V"}},
        {{"divider", "--ratio", "2.5e-1", "--min", "4.7R", "--max", "1e4"}, {"divider", "--ratio", "0.25", "--min", "4R7", "--max", "10k"}},
    };
    for (const auto& [newer, classic] : cases) {
        const Result a = run(newer), b = run(classic);
        // Without this check two refusals, both with empty output, would pass as equal answers.
        EXPECT_EQ(a.exit_code, 0) << newer[1] << a.err;
        EXPECT_EQ(a.out, b.out) << newer[1];
    }
    const Result comma = run({"combine", "1,5k"});
    EXPECT_EQ(comma.exit_code, 1);
    // A decimal comma is refused and not silently read either way; the message offers the same
    // number written with a point.
    EXPECT_EQ(comma.err, "vellisk: '1,5k' is not a value: the decimal point is '.': 1.5k\n");
}

TEST(Program, NoNumberBreaksACommand)
{
    // Past the range every command holds: refused, naming the range.
    const std::string tiny = "0." + std::string(190, '0') + "1", huge = "1" + std::string(200, '0');
    // Written out in plain digits, tiny is 1e-191 and huge is 1e200, far outside the range without
    // any exponent. The other rows lie just past its two ends, at 1e31 and 1e-29.
    const std::vector<std::string> past[] = {
        {"combine", tiny, "--parts", "4"},
        {"divider", "--in", huge, "--out", "1"},
        {"nearest", "1e31"},
        {"combine", "1k", "--min", "1e-29"},
        {"divider", "--ratio", "1e-29"},
    };
    for (const auto& arguments : past) {
        const Result outcome = run(arguments);
        EXPECT_EQ(outcome.exit_code, 1) << arguments[1];
        EXPECT_EQ(outcome.out, "");
        // The same phrase is expected at both ends, so a value that is too small is also answered
        // with the upper limit in the text.
        EXPECT_NE(outcome.err.find("is out of range: expected below 1e31"), std::string::npos) << outcome.err;
    }
    // At its very edges, with the widest spread of digits a part may have:
    // every network of four and every divider is worked out exactly.
    const std::string stock = scratch_folder() + "/extremes.txt";
    // From 1e-28 to about 9.9e30 the parts span almost 59 powers of ten, and the three long ones
    // carry 19 significant digits each, so sums and products of them need far more digits than a
    // built-in number type has.
    std::ofstream(stock) << "1e-28\n9.876543210987654321e30\n9.123456789012345677e30\n1.999999999999999999e-10\n";
    const std::vector<std::string> edges[] = {
        {"combine", "2.345678901234567891e30", "--parts", "4", "--stock", stock},
        {"combine", "1.234567890123456789e-10", "--parts", "4", "--stock", stock},
        {"divider", "--ratio", "0.1234567890123456789", "--stock", stock},
        {"divider", "--in", "9.999999999999999999e30", "--out", "1e-28", "--stock", stock, "--json"},
        {"combine", "9.999999999999999999e30", "--parts", "4", "--series", "E3", "--min", "1e-28", "--max", "9.999999999999999999e30"},
    };
    for (const auto& arguments : edges) {
        const Result outcome = run(arguments);
        EXPECT_EQ(outcome.signal, 0) << arguments[1];
        // Either code passes, because the rows do not settle whether a fitting answer exists. What
        // counts is that the program ends by itself and has written something.
        EXPECT_TRUE(outcome.exit_code == 0 || outcome.exit_code == 1) << arguments[1] << outcome.err;
        EXPECT_NE(outcome.out, "") << arguments[1] << outcome.err;
    }
}

TEST(Program, AUsageErrorExitsWithTwoAndPointsToHelp)
{
    // Code 2 marks a command line that is wrong in form, against 1 for a value that is refused.
    // Help does not hide a mistake: -h beside an unknown option is still an error. -47 reads as a
    // number, so it is taken for the command word and not for short flags.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"bogus"}, "vellisk: unknown command 'bogus'\n"},
        {{"decode", "--frob", "red", "red", "red"}, "vellisk: Unknown option 'frob'.\n"},
        // A command given nothing at all, whichever it is.
        {{"decode"}, "vellisk: decode needs colour bands, as in vellisk decode yellow violet red gold\n"},
        {{"encode", "--json"}, "vellisk: encode needs one value, as in vellisk encode 4k7 --tolerance 5%\n"},
        {{"nearest"}, "vellisk: nearest needs one value, as in vellisk nearest 4.5k --series E96\n"},
        {{"nearest", "1k", "2k"}, "vellisk: nearest takes one value, not 2\n"},
        {{"encode", "1k", "--series", "E12"}, "vellisk: Unknown option 'series'.\n"},
        {{"nearest", "1k", "--series"}, "vellisk: Missing value after '--series'.\n"},
        {{"nearest", "--series", "E12", "1k", "--series", "E96"}, "vellisk: --series is given twice: it takes one value\n"},
        {{"encode", "--tolerance=5%", "1k", "--tolerance", "1%"}, "vellisk: --tolerance is given twice: it takes one value\n"},
        {{"-h", "--frob"}, "vellisk: Unknown option 'frob'.\n"},
        {{"-47"}, "vellisk: unknown command '-47'\n"},
    };
    for (const auto& [arguments, message] : cases) {
        const Result outcome = run(arguments);
        EXPECT_EQ(outcome.exit_code, 2) << arguments[0];
        EXPECT_EQ(outcome.out, "") << arguments[0];
        // The hint is the same for each row, so the table holds only the line that differs.
        EXPECT_EQ(outcome.err, message + "Try 'vellisk --help'.\n");
    }
}

TEST(Program, BatchGoesOnPastABadLine)
{
    // The second line ends in CRLF and the last has no line end at all: the carriage return must
    // not show up in the quoted text, and the last value must still be answered.
    const std::string input = "4k7\n4..7\r\n10 kΩ";
    const Result json = run({"encode", "--json", "-"}, with_input(input));
    // One refused line makes the whole batch exit with 1, although the lines after it are
    // answered.
    EXPECT_EQ(json.exit_code, 1);
    // With --json the refused line gets an object in its own place, so the second output line
    // still belongs to the second input line. Standard error repeats the message with the line
    // number.
    EXPECT_EQ(json.out,
              "{\"ohms\": 4700, \"bands4\": [\"yellow\", \"violet\", \"red\"], \"bands5\": [\"yellow\", \"violet\", \"black\", \"brown\"], \"smd\": [\"472\", \"4701\"]}\n"
              "{\"input\": \"4..7\", \"error\": \"'4..7' is not a value: expected a resistance such as 4700, 4.7k, 4.7 kΩ, 4k7 or R47\"}\n"
              "{\"ohms\": 10000, \"bands4\": [\"brown\", \"black\", \"orange\"], \"bands5\": [\"brown\", \"black\", \"black\", \"red\"], \"smd\": [\"103\", \"1002\", \"01C\"]}\n");
    EXPECT_EQ(json.err, "vellisk: line 2: '4..7' is not a value: expected a resistance such as 4700, 4.7k, 4.7 kΩ, 4k7 or R47\n");

    // 5000 nines exceed the limit of 4096 characters. The whole line has to be passed over, for a
    // leftover piece would be read as a line of its own and shift the answers.
    const Result text = run({"nearest", "-", "--series", "E6"}, with_input("100\n" + std::string(5000, '9') + "\n1M\n"));
    EXPECT_EQ(text.exit_code, 1);
    // In plain text a refused line leaves an empty line, which keeps the output in step with the
    // input.
    EXPECT_EQ(text.out, "100 Ω in E6: nearest 100 Ω (+0.00 %), below 100 Ω, above 100 Ω\n\n"
                        "1 MΩ in E6: nearest 1 MΩ (+0.00 %), below 1 MΩ, above 1 MΩ\n");
    EXPECT_EQ(text.err, "vellisk: line 2: the line is longer than 4096 characters\n");

    const Result decoded = run({"decode", "-"}, with_input("red red red\nred red\n"));
    EXPECT_EQ(decoded.exit_code, 1);
    // Three bands name no tolerance, so 20 % applies: 2.2 × 0.8 is 1.76 and 2.2 × 1.2 is 2.64. The
    // two bands of the second line are too few and leave an empty line.
    EXPECT_EQ(decoded.out, "2.2 kΩ ±20 % (1.76 kΩ … 2.64 kΩ)\n\n");

    const Result good = run({"encode", "-"}, with_input("1k\n"));
    EXPECT_EQ(good.exit_code, 0);
}

// Bands are also read from the other end when that gives a valid code. Brown black black red brown
// is 100 × 10², 10 kΩ, and reversed 120 × 1, 120 Ω, both standard values. Brown violet brown brown
// is 170 Ω, and reversed 11 × 10⁷, 110 MΩ; only the second is a standard value, so it is called
// the likely one. Yellow violet red gold has no second reading, since gold cannot be the first
// digit.
TEST(Program, ReadsSmdMarkingsAndCodesFromBothEnds)
{
    // A marking may fit more than one scheme, and then all readings are given. 10R is 10 Ω with R
    // as the decimal point, and in EIA-96 number 10 stands for 124 and R for × 0.01, which makes
    // 1.24 Ω. 68X fits only EIA-96: 499 × 0.1 is 49.9 Ω.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"decode", "472"}, "4.7 kΩ ±5 % (3-digit code)\n"},
        {{"decode", "r010"}, "10 mΩ ±1 % (R as the decimal point)\n"},
        {{"decode", "10R"}, "10 Ω ±5 % (R as the decimal point), or 1.24 Ω ±1 % (EIA-96 code)\n"},
        {{"decode", "0000"}, "0 Ω jumper\n"},
        {{"decode", "68X", "--json"},
         "{\"code\": \"68X\", \"readings\": [{\"ohms\": 49.9, \"scheme\": \"EIA-96\", \"tolerance_percent\": 1}]}\n"},
        {{"decode", "000", "--json"},
         "{\"code\": \"000\", \"readings\": [{\"ohms\": 0, \"scheme\": \"jumper\", \"tolerance_percent\": null}]}\n"},
        {{"decode", "brown", "black", "black", "red", "brown"},
         "10 kΩ ±1 % (9.9 kΩ … 10.1 kΩ)\n"
         "read from the other end: 120 Ω ±1 %; both are standard values: only a meter can tell which end is band 1\n"},
        {{"decode", "brown", "violet", "brown", "brown"},
         "170 Ω ±1 % (168.3 Ω … 171.7 Ω)\n"
         "read from the other end: 110 MΩ ±1 %; only this reading is a standard value, so it is the likely one\n"},
        // 3 bands, or a missing tolerance band named, are read from the other end too.
        {{"decode", "--json", "yellow", "violet", "red"},
         "{\"ohms\": 4700, \"tolerance_percent\": 20, \"min_ohms\": 3760, \"max_ohms\": 5640, "
         "\"tcr_ppm_per_kelvin\": null, \"standard\": true, \"reverse\": {\"ohms\": 270000, \"tolerance_percent\": 20, "
         "\"min_ohms\": 216000, \"max_ohms\": 324000, \"tcr_ppm_per_kelvin\": null, \"standard\": true}}\n"},
        {{"decode", "brown", "black", "black", "red", "none"},
         "10 kΩ ±20 % (8 kΩ … 12 kΩ)\n"
         "read from the other end: 2 kΩ ±20 %; both are standard values: only a meter can tell which end is band 1\n"},
        // One argument reads as the same line of a batch would.
        {{"decode", " 472"}, "4.7 kΩ ±5 % (3-digit code)\n"},
        {{"decode", "yellow violet red gold"}, "4.7 kΩ ±5 % (4.465 kΩ … 4.935 kΩ)\n"},
        {{"decode", "yellow violet", "red\tgold "}, "4.7 kΩ ±5 % (4.465 kΩ … 4.935 kΩ)\n"},
        {{"decode", "--json", "yellow", "violet", "red", "gold"},
         "{\"ohms\": 4700, \"tolerance_percent\": 5, \"min_ohms\": 4465, \"max_ohms\": 4935, "
         "\"tcr_ppm_per_kelvin\": null, \"standard\": true, \"reverse\": null}\n"},
        {{"decode", "--json", "brown", "black", "black", "red", "brown"},
         "{\"ohms\": 10000, \"tolerance_percent\": 1, \"min_ohms\": 9900, \"max_ohms\": 10100, "
         "\"tcr_ppm_per_kelvin\": null, \"standard\": true, \"reverse\": {\"ohms\": 120, \"tolerance_percent\": 1, "
         "\"min_ohms\": 118.8, \"max_ohms\": 121.2, \"tcr_ppm_per_kelvin\": null, \"standard\": true}}\n"},
        {{"encode", "4.99k"}, "4 bands: none; 5 bands: yellow white white brown + tolerance band; SMD: 4991, 68B\n"},
        // Without --tolerance, each code says which band it lacks; 0 Ω needs none.
        {{"encode", "4k7"}, "4 bands: yellow violet red + tolerance band; 5 bands: yellow violet black brown + "
                            "tolerance band; SMD: 472, 4701\n"},
        {{"encode", "0"}, "4 bands: black; 5 bands: black; SMD: 0, 000\n"},
    };
    for (const auto& [arguments, expected] : cases) {
        const Result outcome = run(arguments);
        EXPECT_EQ(outcome.exit_code, 0) << arguments[1];
        EXPECT_EQ(outcome.out, expected);
        // Second readings belong to the answer, so they are printed on standard output and nothing
        // is reported as an error.
        EXPECT_EQ(outcome.err, "");
    }

    // A line of one word that is not a colour is a marking in a batch too.
    const Result batch = run({"decode", "-"}, with_input("472\nred red red\n4R7R\n"));
    EXPECT_EQ(batch.exit_code, 1);
    // Markings and colour lines may follow one another in one batch; the refused third line
    // accounts for the last empty line.
    EXPECT_EQ(batch.out, "4.7 kΩ ±5 % (3-digit code)\n2.2 kΩ ±20 % (1.76 kΩ … 2.64 kΩ)\n\n");
    EXPECT_EQ(batch.err, "vellisk: line 3: '4R7R' has 2 Rs: expected one at most, as the decimal point, such as 4R7 or R47\n");

    // 00A and 97a have the form of an EIA-96 code, so the message is about the number and not the
    // form. A single red is a known colour and is counted as one band, while yelow is neither
    // colour nor marking and gets both explanations.
    const std::pair<std::vector<std::string>, std::string> refused[] = {
        {{"decode", "00A"}, "vellisk: '00A' is not an EIA-96 code: expected its number from 01 to 96, not 00\n"},
        {{"decode", "97a"}, "vellisk: '97a' is not an EIA-96 code: expected its number from 01 to 96, not 97\n"},
        {{"decode", "yelow"}, "vellisk: 'yelow' is neither a colour nor an SMD marking: expected 3 to 6 colours, such as "
                              "yellow violet red gold, or a marking such as 472, 1002, 4R7, R47 or 01C\n"},
        {{"decode", "red"}, "vellisk: 1 band given: expected 3 to 6 colours, such as yellow violet red gold\n"},
    };
    for (const auto& [arguments, message] : refused) {
        const Result outcome = run(arguments);
        EXPECT_EQ(outcome.exit_code, 1) << arguments[1];
        EXPECT_EQ(outcome.out, "");
        EXPECT_EQ(outcome.err, message);
    }
}

// Nothing a terminal would obey: C0 controls but the line end, DEL, C1 controls.
bool has_control(const std::string& text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Where char is signed, bytes from 0x80 up would be negative without the cast and would
        // count as below 0x20.
        const auto c = static_cast<unsigned char>(text[i]);
        // In UTF-8 a C1 control is C2 followed by 80 to 9F, so the pair is tested, and the length
        // check keeps the look ahead inside the text. A no-break space, C2 A0, is let through. A
        // lone 9B is the one-byte form of the sequence introducer.
        if ((c < 0x20 && c != '\n') || c == 0x7f || c == 0x9b
            || (c == 0xc2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) <= 0x9f))
            return true;
    }
    return false;
}

TEST(Program, BadInputReachesTheTerminalShortAndWithoutControlCharacters)
{
    // Holds a sequence that sets the window title, one that clears the screen, a C1 introducer
    // with a colour code, and DEL. The literal is split after \x9b because a hex escape takes in
    // all hex digits that follow, and the 3 and the 1 would become part of it.
    const std::string escape = "\x1b]0;owned\x07\x1b[2J\xc2\x9b" "31m\x7f";
    // The same bytes are tried as operand, option value, command word and option name, the places
    // a message may quote from.
    const std::vector<std::string> cases[] = {
        {"decode", escape},
        {"decode", "red", escape, "red"},
        {"encode", escape},
        {"encode", "--json", escape},
        {"nearest", "1k", "--series", escape},
        {"encode", "1k", "--tolerance", escape},
        {escape},
        {"--" + escape},
        {"decode", "--" + escape, "red"},
        {"encode", "--tolerance=" + escape, "1k"},
    };
    for (const auto& arguments : cases) {
        const Result outcome = run(arguments);
        EXPECT_NE(outcome.exit_code, 0);
        EXPECT_NE(outcome.err, "");
        EXPECT_FALSE(has_control(outcome.out + outcome.err)) << outcome.out << outcome.err;
    }
    for (const char* command : {"decode", "encode", "nearest"}) {
        // In JSON a refused line is repeated in the answer's "input" field, so standard output has
        // to be checked as well as the message.
        const Result batch = run({command, "--json", "-"}, with_input(escape + "\n"));
        EXPECT_EQ(batch.exit_code, 1);
        EXPECT_FALSE(has_control(batch.out + batch.err)) << batch.out << batch.err;
    }

    // Linux passes no single argument over 128 KiB; one just under that is refused
    // with a message of ordinary length. Larger input is read in lines of 4096.
    const std::string huge(120 * 1024, '7');
    // The first element spells out its type so that the type of the list can be deduced; the
    // others are converted to it. The last row gives the long word as the command itself.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"decode", huge}, {"decode", "red", huge, "red"}, {"encode", huge},
          {"nearest", huge}, {"nearest", "1k", "--series", huge}, {huge}}) {
        const Result outcome = run(arguments);
        EXPECT_NE(outcome.exit_code, 0);
        EXPECT_EQ(outcome.out, "");
        // With 120 KiB going in, a message under 1200 bytes can only be one that cuts the quoted
        // word short.
        EXPECT_LT(outcome.err.size(), 1200u) << outcome.err.substr(0, 200);
    }
}

TEST(Program, ABlankBatchLineGetsABlankAnswerAndIsNoError)
{
    // 1k is itself a value of E24, the series used when none is named, so below, above and nearest
    // are all 1000 and the deviation is 0.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"encode", "-"}, "4 bands: brown black red + tolerance band; 5 bands: brown black black brown + tolerance "
                          "band; SMD: 102, 1001, 01B\n"},
        {{"nearest", "--json", "-"}, "{\"ohms\": 1000, \"series\": \"E24\", \"below\": 1000, \"above\": 1000, "
                                      "\"nearest\": 1000, \"deviation_percent\": 0}\n"},
    };
    for (const auto& [arguments, answer] : cases) {
        // Five lines go in: an empty one, 1k, one of blanks ending in CRLF, 1k and another empty
        // one. Five come out, the blank ones as empty lines, so answers can be matched to their
        // questions by line number.
        const Result outcome = run(arguments, with_input("\n1k\n \t\r\n1k\n\n"));
        EXPECT_EQ(outcome.exit_code, 0) << arguments[1];
        EXPECT_EQ(outcome.out, "\n" + answer + "\n" + answer + "\n");
        EXPECT_EQ(outcome.err, "");
    }
    // For decode a blank line is not a code with too few bands either.
    const Result decoded = run({"decode", "-"}, with_input("red red red\n\n"));
    EXPECT_EQ(decoded.exit_code, 0);
    EXPECT_EQ(decoded.out, "2.2 kΩ ±20 % (1.76 kΩ … 2.64 kΩ)\n\n");
}

TEST(Program, AFailedWriteIsAnErrorThatNamesItself)
{
    // More than a buffer's worth of answers, so a batch fails while it runs too.
    std::string many;
    // Each 4k7 is answered with over 100 bytes, so the whole output comes to more than 2 MB.
    for (int i = 0; i < 20000; ++i)
        many += "4k7\n";
    const std::pair<std::vector<std::string>, std::string> commands[] = {
        {{"decode", "yellow", "violet", "red", "gold"}, ""}, {{"encode", "4k7"}, ""}, {{"nearest", "--json", "4k7"}, ""},
        {{"encode", "-"}, many}, {{"--help"}, ""}, {{"encode", "--help"}, ""}, {{"--version"}, ""},
        // A batch of one line fails at the flush before it waits for more, with nothing written after.
        {{"encode", "-"}, "4k7\n"}, {{"decode", "-"}, "4k7\n"}, {{"combine", "--parts", "1", "-"}, "1k\n"},
    };
    for (const auto& [arguments, input] : commands) {
        Setting full_disk = with_input(input);
        // /dev/full can be opened like any file but fails each write with ENOSPC. A short answer
        // may sit in a buffer until the end, so the program has to check its last flush as well.
        full_disk.out_to = "/dev/full";
        const Result full = run(arguments, full_disk);
        // Help and version text count as answers too: a failure to write them must not end in 0.
        EXPECT_EQ(full.exit_code, 1) << arguments[0];
        // After a refused line's own message, if any.
        EXPECT_TRUE(full.err.ends_with("vellisk: write error: No space left on device\n")) << full.err;

        // Where SIGPIPE is ignored, the write fails with EPIPE instead of ending the program.
        Setting closed = with_input(input);
        closed.out_to_closed_pipe = true;
        closed.sigpipe_ignored = true;
        const Result broken = run(arguments, closed);
        EXPECT_EQ(broken.exit_code, 1) << arguments[0];
        EXPECT_TRUE(broken.err.ends_with("vellisk: write error: Broken pipe\n")) << broken.err;
    }
    // Otherwise SIGPIPE ends it quietly, as it does any shell tool.
    Setting closed = with_input(many);
    closed.out_to_closed_pipe = true;
    const Result piped = run({"encode", "-"}, closed);
    // The signal ends the program inside the write itself, so it has no chance to report an error,
    // and standard error stays empty.
    EXPECT_EQ(piped.signal, SIGPIPE);
    EXPECT_EQ(piped.err, "");
}

// run() cannot show this, since it hands over the whole input at once and looks at the output only
// after the end. Here the test holds both pipes and sends the second value only after the first
// answer has come.
TEST(Program, EachBatchAnswerArrivesBeforeTheNextLineIsWritten)
{
    int to_program[2], from_program[2];
    ASSERT_EQ(pipe(to_program), 0);
    ASSERT_EQ(pipe(from_program), 0);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(to_program[0], 0);
        dup2(from_program[1], 1);
        // After dup2 the originals must go: if the child kept a write end of its own input, it
        // would not see end of input when the parent closes its side.
        for (int fd : {to_program[0], to_program[1], from_program[0], from_program[1]})
            close(fd);
        prepare_child(scratch_folder(), {});
        exec_program({"encode", "-"});
    }
    // The parent gives up the ends the child uses. With the write end of the output still open
    // here, a program that ended early would look merely silent, and read would not return 0.
    close(to_program[0]);
    close(from_program[1]);
    // One value in, then wait for its answer with the input still open.
    for (const std::string value : {"4k7\n", "1k\n"}) {
        ASSERT_EQ(write(to_program[1], value.data(), value.size()), ssize_t(value.size()));
        std::string answer;
        // An answer may arrive in pieces, so reading goes on until the line end; a plain answer of
        // encode is one line.
        while (!answer.ends_with("\n")) {
            pollfd ready{from_program[0], POLLIN, 0};
            // A program that keeps its answer in a buffer until the input ends would block this
            // test for good. After 30 seconds poll returns 0 and the test fails instead.
            ASSERT_EQ(poll(&ready, 1, 30000), 1) << "no answer to " << value << " while the input stays open";
            char bytes[256];
            const ssize_t got = read(from_program[0], bytes, sizeof bytes);
            ASSERT_GT(got, 0);
            answer.append(bytes, std::size_t(got));
        }
        EXPECT_TRUE(answer.starts_with("4 bands: ")) << answer;
    }
    // This gives the program its end of input. Waiting for it before this line would leave each
    // side waiting for the other.
    close(to_program[1]);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    close(from_program[0]);
}

TEST(Program, WritesAsciiWhereTheLocaleIsNotUtf8)
{
    // LC_ALL overrides the other locale variables, so this holds whatever locale the tests are run
    // in.
    const std::vector<std::string> c_locale{"LC_ALL=C"};
    const Result decoded = run({"decode", "yellow", "violet", "red", "gold"}, with_environment(c_locale));
    EXPECT_EQ(decoded.out, "4.7 kohm +/-5 % (4.465 kohm ... 4.935 kohm)\n");
    const Result error = run({"encode", "4..7 Ω"}, with_environment(c_locale));
    // The user's own words are converted as well as the program's: the quoted '4..7 Ω' comes out
    // as '4..7 ohm'.
    EXPECT_EQ(error.err, "vellisk: '4..7 ohm' is not a value: expected a resistance such as 4700, 4.7k, 4.7 kohm, "
                         "4k7 or R47\n");
    const Result help = run({"--help"}, with_environment(c_locale));
    EXPECT_NE(help.out.find("4.7 kohm"), std::string::npos);
    // Where char is signed a byte above 0x7F is negative, so this check lets only ASCII pass.
    for (const Result* r : {&decoded, &error, &help})
        for (char c : r->out + r->err)
            EXPECT_GE(c, 0) << r->out << r->err;
    // Any UTF-8 locale keeps the signs; LANG counts when LC_ALL is unset.
    const Result utf8 = run({"decode", "yellow", "violet", "red", "gold"}, with_environment({"LC_ALL", "LANG=C.UTF-8"}));
    EXPECT_EQ(utf8.out, "4.7 kΩ ±5 % (4.465 kΩ … 4.935 kΩ)\n");
}

TEST(Program, ANegativeToleranceIsSaidToBeOne)
{
    // As a word of its own -5% could be mistaken for an option, and -5 after the equals sign lacks
    // its percent sign. Both must get as far as the check of the sign.
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{"encode", "1k", "--tolerance", "-5%"},
                                                      {"encode", "--tolerance=-5", "1k"}}) {
        const Result outcome = run(arguments);
        EXPECT_EQ(outcome.exit_code, 1);
        EXPECT_EQ(outcome.err, "vellisk: --tolerance: the tolerance must be positive, such as 5%\n");
    }
}

TEST(Program, WithNoDisplayTheWindowSaysSoInsteadOfAborting)
{
    // No arguments, or Qt options alone, ask for the window. The bare QT_QPA_PLATFORM removes the
    // plugin name set by prepare_child, so it is the lack of a display that stops the program and
    // not an unknown plugin.
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{}, {"-reverse"}}) {
        const Result outcome = run(arguments, with_environment({"QT_QPA_PLATFORM"}));
        EXPECT_EQ(outcome.exit_code, 1);
        // Qt by default aborts when it cannot start its platform plugin, which would show here as
        // a signal.
        EXPECT_EQ(outcome.signal, 0);
        EXPECT_EQ(outcome.err, "vellisk: no display found to open the window on (neither DISPLAY nor WAYLAND_DISPLAY "
                               "is set).\nCommands work without one: see 'vellisk --help'.\n");
    }
    // A platform asked for by name, when it lacks its display.
    const Result xcb = run({}, with_environment({"QT_QPA_PLATFORM=xcb"}));
    EXPECT_EQ(xcb.exit_code, 1);
    EXPECT_NE(xcb.err.find("no display found"), std::string::npos);
}

TEST(Program, ACommandLoadsNoQtLibrary)
{
    // The loader lists what it would map and stops before the program runs.
    const Result loaded = run({"decode", "red", "red", "red"}, with_environment({"LD_TRACE_LOADED_OBJECTS=1"}));
    EXPECT_EQ(loaded.exit_code, 0);
    // Shows that the listing was really produced. With empty output the check for Qt below would
    // pass without proving anything.
    EXPECT_NE(loaded.out.find("libc.so"), std::string::npos) << loaded.out;
    EXPECT_EQ(loaded.out.find("Qt"), std::string::npos) << loaded.out;
}

TEST(Program, TheWindowProgramGetsQtsOptionsAndRefusesTheRest)
{
    // Anything not for the command line goes to the window program untouched:
    // Qt takes its own options, and what is left is a usage error there.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--bogus"}, "vellisk: Unknown option 'bogus'.\n"},
        {{"-platform", "offscreen", "--frob"}, "vellisk: Unknown option 'frob'.\n"},
        {{"-reverse", "bogus"}, "vellisk: unknown command 'bogus'\n"},
    };
    for (const auto& [arguments, message] : cases) {
        // The offscreen plugin needs no display, so Qt can start and take out its own options
        // before the rest is judged.
        const Result outcome = run(arguments, with_environment({"QT_QPA_PLATFORM=offscreen"}));
        EXPECT_EQ(outcome.exit_code, 2) << arguments[0];
        EXPECT_EQ(outcome.out, "") << arguments[0];
        // Searched for and not compared, so other lines on standard error do not fail the test.
        EXPECT_NE(outcome.err.find(message + "Try 'vellisk --help'.\n"), std::string::npos) << outcome.err;
    }
}

TEST(Program, OptionsMayComeBeforeTheCommandWithOrWithoutADisplay)
{
    // Finding the command must not depend on whether a window could open, so both settings have to
    // give the same results.
    for (const Setting& setting : {Setting{}, with_environment({"QT_QPA_PLATFORM=offscreen"})}) {
        const std::pair<std::vector<std::string>, std::vector<std::string>> same[] = {
            {{"--json", "decode", "red", "red", "red"}, {"decode", "red", "red", "red", "--json"}},
            {{"--series", "E12", "nearest", "4k5"}, {"nearest", "4k5", "--series", "E12"}},
            {{"--in=5", "--out", "3.3", "divider"}, {"divider", "--in", "5", "--out", "3.3"}},
        };
        for (const auto& [before, after] : same) {
            // The second form runs with the default setting, so equal output also shows that the
            // platform has no influence on the answer.
            const Result a = run(before, setting), b = run(after);
            EXPECT_EQ(a.exit_code, 0) << before[0] << a.err;
            EXPECT_EQ(a.out, b.out) << before[0];
        }
        // --parts belongs to other commands, but it is still known to take a value: 2 is passed
        // over, decode is found, and decode then refuses the option. A Qt option before a command
        // is refused by name, not dropped.
        const std::pair<std::vector<std::string>, std::string> refused[] = {
            {{"--frob", "decode", "red", "red", "red"}, "vellisk: Unknown option 'frob'.\n"},
            {{"--parts", "2", "decode", "red", "red", "red"}, "vellisk: Unknown option 'parts'.\n"},
            {{"-reverse", "decode", "red", "red", "red"}, "vellisk: '-reverse' goes with the window, not with decode\n"},
            {{"-style", "fusion", "--json", "nearest", "1k"}, "vellisk: '-style' goes with the window, not with nearest\n"},
        };
        for (const auto& [arguments, message] : refused) {
            const Result outcome = run(arguments, setting);
            EXPECT_EQ(outcome.exit_code, 2) << arguments[0];
            EXPECT_EQ(outcome.out, "");
            EXPECT_EQ(outcome.err, message + "Try 'vellisk --help'.\n");
        }
    }
}

TEST(Program, MeasuredSaysWhetherAPartIsWithinItsToleranceAndWhatItCouldBe)
{
    const Result text = run({"measured", "4.9k", "yellow", "violet", "red", "brown"});
    // A verdict is an answer, not an error: a part outside its tolerance exits 0.
    EXPECT_EQ(text.exit_code, 0);
    // 1 % of 4.9 kΩ is 0.049 kΩ, so the true value lies from 4.851 to 4.949 kΩ. The marked part
    // ends at 4.747 kΩ, below all of that, hence out of spec; (4.9 − 4.7) / 4.7 is +4.26 %. 4.99
    // kΩ is still possible because 1 % less is 4.9401 kΩ, inside the reading's range.
    EXPECT_EQ(text.out, "reading 4.9 kΩ ±1 % (4.851 kΩ … 4.949 kΩ)\n"
                        "marked 4.7 kΩ ±1 % (4.653 kΩ … 4.747 kΩ): the reading is +4.26 % off, out of spec\n"
                        "could be 4.87 kΩ of E96 ±1 %: 5 bands yellow grey violet brown brown\n"
                        "could be 4.99 kΩ of E96 ±1 %: 5 bands yellow white white brown brown\n"
                        "could be 4.7 kΩ of E24 ±5 %: 4 bands yellow violet red gold; 5 bands yellow violet black "
                        "brown gold\n"
                        "could be 5.1 kΩ of E24 ±5 %: 4 bands green brown red gold; 5 bands green brown black brown "
                        "gold\n");
    EXPECT_EQ(text.err, "");

    const Result json = run({"--json", "measured", "10.3", "10R", "--accuracy", "2%", "--series", "E12"});
    EXPECT_EQ(json.exit_code, 0);
    // 2 % of 10.3 is 0.206, so the true value lies from 10.094 to 10.506. The limit of the 10 Ω
    // reading, 10.5, falls inside that range, so the verdict is "unsure". The marking's other
    // reading, 1.24 Ω, ends at 1.2524 and is clearly out of spec.
    EXPECT_EQ(json.out,
              "{\"reading_ohms\": 10.3, \"accuracy_percent\": 2, \"low_ohms\": 10.094, \"high_ohms\": 10.506, "
              "\"code\": [{\"ohms\": 10, \"tolerance_percent\": 5, \"min_ohms\": 9.5, \"max_ohms\": 10.5, "
              "\"deviation_percent\": 3, \"verdict\": \"unsure\"}, {\"ohms\": 1.24, \"tolerance_percent\": 1, "
              "\"min_ohms\": 1.2276, \"max_ohms\": 1.2524, \"deviation_percent\": 730.645161290323, "
              "\"verdict\": \"out of spec\"}], \"could_be\": [{\"series\": \"E12\", \"ohms\": 10, "
              "\"tolerance_percent\": 10, \"bands4\": [\"brown\", \"black\", \"black\", \"silver\"], "
              "\"bands5\": [\"brown\", \"black\", \"black\", \"gold\", \"silver\"]}]}\n");

    // Without a code, "code" is null; a batch reads the reading and the code from each line.
    const Result batch = run({"measured", "-", "--json", "--series", "E3"}, with_input("47 yellow violet black\n4..7\n"));
    EXPECT_EQ(batch.exit_code, 1);
    // Only the first output line is compared here. Three bands imply 20 %, so 47 Ω has the limits
    // 37.6 and 56.4, and the missing tolerance band is named "none" in the suggested codes.
    EXPECT_EQ(batch.out.substr(0, batch.out.find('\n')),
              "{\"reading_ohms\": 47, \"accuracy_percent\": 1, \"low_ohms\": 46.53, \"high_ohms\": 47.47, \"code\": "
              "[{\"ohms\": 47, \"tolerance_percent\": 20, \"min_ohms\": 37.6, \"max_ohms\": 56.4, "
              "\"deviation_percent\": 0, \"verdict\": \"in spec\"}], \"could_be\": [{\"series\": \"E3\", \"ohms\": 47, "
              "\"tolerance_percent\": 20, \"bands4\": [\"yellow\", \"violet\", \"black\", \"none\"], "
              "\"bands5\": [\"yellow\", \"violet\", \"black\", \"gold\", \"none\"]}]}");
    EXPECT_EQ(batch.err, "vellisk: line 2: '4..7' is not a value: expected a resistance such as 4700, 4.7k, 4.7 kΩ, "
                         "4k7 or R47\n");
    EXPECT_NE(run({"measured", "1k", "--json"}).out.find(", \"code\": null, "), std::string::npos);
    // A reading typed as two words, a number and its prefix or unit, is one reading.
    EXPECT_EQ(run({"measured", "4.9", "k", "yellow", "violet", "red", "brown"}).out, text.out);
    EXPECT_EQ(run({"measured", "-"}, with_input("10 R 10R\n")).out, run({"measured", "10", "10R"}).out);

    // 60 % is a well-formed percentage and fails only on the limit of 50 %. purple is accepted as
    // a digit colour, so the complaint is about gold in band 2.
    const std::pair<std::vector<std::string>, std::string> refused[] = {
        {{"measured", "1k", "--accuracy", "60%"}, "vellisk: an accuracy of 60 % says little of a part: expected 0 to 50 %\n"},
        {{"measured", "1k", "purple", "gold", "red"},
         "vellisk: 'gold' cannot be band 2, a digit: expected black, brown, red, orange, yellow, green, blue, violet, "
         "grey or white\n"},
        {{"measured", "1k", "--series", "E5"},
         "vellisk: --series: 'E5' is not a series: expected E3, E6, E12, E24, E48, E96 or E192\n"},
    };
    for (const auto& [arguments, message] : refused) {
        const Result outcome = run(arguments);
        // The rows share their first two words, so the third one tells them apart.
        EXPECT_EQ(outcome.exit_code, 1) << arguments[2];
        EXPECT_EQ(outcome.err, message);
    }
}

TEST(Program, QtsOwnOptionsAloneStillOpenTheWindow)
{
    // With no platform to open it on, the window path is the one that fails.
    const Result window = run({"-platform", "no-such-platform"});
    // The unknown platform makes Qt fail while starting, and its words about the platform plugin
    // show that the window was tried and no command. An abort passes as well, since the exit code
    // is then -1.
    EXPECT_NE(window.exit_code, 0);
    EXPECT_NE(window.err.find("platform plugin"), std::string::npos) << window.err;
}

} // namespace
