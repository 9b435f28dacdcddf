// SPDX-License-Identifier: GPL-3.0-or-later
// Every command, run as a user would, with the extremes of each of its
// options and operands: the longest value the reader accepts, the smallest
// and the largest magnitude it holds, one past each, zero and a negative. No
// run may crash or hang, each exit code says what happened, and every line
// written is text a terminal shows as it is: valid UTF-8, or ASCII under a
// locale that is not UTF-8 (the cases take the two in turn), with no control
// characters.
//
// The table is built from the commands' own rows, so a new option is tried
// without a line here. VELLISK_EXTREMES_WRAPPER runs each command under
// another program, such as a memory checker (bench/extremes_memcheck.sh):
// its words come before the program's.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "cli/command_list.h"
#include "resistor_code/numbers/utf8.h"
#include "support/run_program.h"

namespace vellisk::cli {
namespace {

using vellisk::testing::file_contents;
using vellisk::testing::scratch_folder;

// What a memory checker exits with when it finds an error.
constexpr int wrapper_error = 99;

struct Result {
    int exit_code = -1;
    int signal = 0;
    std::string out, err;
};

std::vector<std::string> wrapper_words()
{
    std::vector<std::string> words;
    if (const char* wrapper = std::getenv("VELLISK_EXTREMES_WRAPPER")) {
        std::istringstream in(wrapper);
        for (std::string word; in >> word;)
            words.push_back(word);
    }
    return words;
}

Result run(const std::vector<std::string>& arguments, const char* locale, const std::string& input)
{
    const std::string& dir = scratch_folder();
    const std::string in_path = dir + "/in", out_path = dir + "/out", err_path = dir + "/err";
    std::ofstream(in_path, std::ios::binary) << input;
    std::vector<std::string> words = wrapper_words();
    words.push_back(VELLISK_PROGRAM);
    words.insert(words.end(), arguments.begin(), arguments.end());
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(open(in_path.c_str(), O_RDONLY), 0);
        dup2(open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 1);
        dup2(open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 2);
        vellisk::testing::leave_no_core_and_no_display();
        // Anything that reached for a window would fail at once.
        setenv("QT_QPA_PLATFORM", "no-such-platform", 1);
        setenv("LC_ALL", locale, 1);
        // A run that hangs is ended, and shows as a signal.
        alarm(60);
        std::vector<char*> argv;
        for (std::string& word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, WIFSIGNALED(status) ? WTERMSIG(status) : 0,
            file_contents(out_path), file_contents(err_path)};
}

// The first fault of the text, or "": not UTF-8 (or not ASCII), or a control character other than a line end.
std::string text_fault(std::string_view text, bool ascii)
{
    for (std::size_t at = 0; at < text.size();) {
        const auto byte = static_cast<unsigned char>(text[at]);
        const std::size_t length = code::utf8_length(text.substr(at));
        if (length == 0 || (ascii && length > 1))
            return "byte " + std::to_string(byte) + " at " + std::to_string(at);
        const bool c1 = byte == 0xC2 && static_cast<unsigned char>(text[at + 1]) <= 0x9F;
        if ((byte < 0x20 && byte != '\n') || byte == 0x7F || c1)
            return "control byte " + std::to_string(byte) + " at " + std::to_string(at);
        at += length;
    }
    return "";
}

// The extremes of a number as each option and operand reads it.
std::vector<std::string> number_extremes()
{
    return {
        std::string(236, '0') + "1.234567890123456789", // 256 characters, the longest accepted
        std::string(237, '0') + "1.234567890123456789", // one more
        "1e-28", "0.0000000000000000000000000001", "1e-29", // the smallest digit held, and one past it
        "9.999999999999999999e30", "1e31",                  // the largest value held, and one past it
        "0", "-1", "-1e-28", "+0", "1.5e-28",
    };
}

std::string stock_file()
{
    const std::string path = scratch_folder() + "/extremes.txt";
    std::ofstream(path) << "1e-28\n9.999999999999999999e30 x2\n1.234567890123456789e-10 4\n"
                        << std::string(236, '0') << "1.234567890123456789\n";
    return path;
}

// The values an option is tried with, by the kind of value it names.
std::vector<std::string> option_extremes(std::string_view value_name)
{
    if (value_name == "SERIES")
        return {"E3", "e192", "E5", "-E24", ""};
    if (value_name == "FILE")
        return {stock_file(), scratch_folder() + "/no such file", "/dev/null"};
    if (value_name == "N")
        return {"1", "4", "20", "21", "0", "-1", "99999999999999999999"};
    if (value_name == "P%")
        return {std::string(31, '0') + "5%", "1e-28%", "9.999999999999999999e30%", "49.99999999999999999%",
                "99.99999999999999999%", "100%", "0", "-5%"};
    return number_extremes();
}

// Each command's ordinary question, to which one option or operand at a time is changed.
std::vector<std::vector<std::string>> bases(std::string_view command)
{
    static const std::map<std::string_view, std::vector<std::vector<std::string>>> known = {
        {"decode", {{"yellow", "violet", "red", "gold"}}},
        {"encode", {{"4k7", "--tolerance", "5%"}}},
        {"nearest", {{"4k7"}}},
        {"combine", {{"1234", "--parts", "4"}}},
        {"divider", {{"--ratio", "0.25"}, {"--in", "5", "--out", "3.3"}, {"--ref", "0.8", "--out", "3.3"}}},
        {"measured", {{"4.62k", "yellow", "violet", "red", "gold"}}},
    };
    const auto found = known.find(command);
    return found == known.end() ? std::vector<std::vector<std::string>>{{"1k"}} : found->second;
}

std::vector<std::string> decode_extremes()
{
    return {"black black black", "white white white white violet blue", "brown black black red none",
            "purple purple purple purple purple purple", "0000", "R001", "01Z", "9999", "none none none",
            std::string(256, 'r') + " red red"};
}

struct Case {
    std::vector<std::string> arguments;
    std::string input;
};

std::vector<Case> cases()
{
    std::vector<Case> all;
    for (const CommandRow* command : command_list) {
        // It opens a window, whose own tests try its one option.
        if (command->name == "workbench")
            continue;
        const auto command_bases = bases(command->name);
        // Each option, in the first question that has it (or the first), at each of its extremes.
        for (const OptionRow& option : command->options) {
            if (option.value_name.empty())
                continue;
            const std::string flag = "--" + std::string(option.name);
            const auto has = [&](const std::vector<std::string>& b) { return std::ranges::find(b, flag) != b.end(); };
            const auto with = std::ranges::find_if(command_bases, has);
            const std::vector<std::string> base = with == command_bases.end() ? command_bases.front() : *with;
            for (const std::string& value : option_extremes(option.value_name)) {
                std::vector<std::string> arguments{std::string(command->name)};
                arguments.insert(arguments.end(), base.begin(), base.end());
                if (const auto at = std::ranges::find(arguments, flag); at != arguments.end())
                    *(at + 1) = value;
                else
                    arguments.insert(arguments.end(), {flag, value});
                all.push_back({arguments, ""});
            }
        }
        if (command->operands.empty())
            continue;
        // The operand at each extreme, alone and in JSON, then all of them as one batch.
        const bool bands = command->name == "decode";
        std::string batch;
        for (const std::string& operand : bands ? decode_extremes() : number_extremes()) {
            std::vector<std::string> arguments{std::string(command->name), operand};
            if (command->name == "measured")
                arguments.insert(arguments.end(), {"brown", "black", "black", "red", "none"});
            all.push_back({arguments, ""});
            arguments.push_back("--json");
            all.push_back({arguments, ""});
            batch += operand + "\n";
        }
        all.push_back({{std::string(command->name), "-"}, batch});
        all.push_back({{std::string(command->name), "-", "--json"}, batch});
    }
    return all;
}

TEST(Extremes, EveryCommandAnswersOrRefusesEachExtremeAsText)
{
    const std::vector<Case> all = cases();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Case& c = all[i];
        // UTF-8 and ASCII in turn, two cases each (an operand's text and its
        // JSON): each extreme runs once, as long as the table under the
        // sanitizers stays short, and both locales see every command.
        const char* const locale = i / 2 % 2 ? "C" : "C.UTF-8";
        const Result result = run(c.arguments, locale, c.input);
        std::string shown;
        for (const std::string& word : c.arguments)
            shown += " " + word.substr(0, 40);
        shown += std::string(" (") + locale + ")";
        ASSERT_EQ(result.signal, 0) << shown;
        EXPECT_NE(result.exit_code, wrapper_error) << shown << "\n" << result.err;
        ASSERT_TRUE(result.exit_code >= 0 && result.exit_code <= 2) << shown << ": " << result.exit_code;
        // An answer is written out; a refusal always says why, on the error
        // stream, and so does a note beside an answer.
        if (result.exit_code == 0) {
            EXPECT_NE(result.out, "") << shown;
        } else {
            EXPECT_NE(result.err, "") << shown;
        }
        if (!result.err.empty()) {
            EXPECT_TRUE(result.err.starts_with("vellisk: ")) << shown << "\n" << result.err;
        }
        const bool ascii = std::string_view(locale) == "C";
        EXPECT_EQ(text_fault(result.out, ascii), "") << shown;
        EXPECT_EQ(text_fault(result.err, ascii), "") << shown << "\n" << result.err;
    }
}

} // namespace
} // namespace vellisk::cli
