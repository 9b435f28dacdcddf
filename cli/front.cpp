// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/front.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "cli/command_line.h"
#include "cli/command_list.h"
#include "cli/command_word.h"
#include "cli/exit_codes.h"
#include "cli/help_text.h"

namespace vellisk::cli {

namespace {

bool program_option(std::string_view word)
{
    if (word.starts_with("--")) {
        word.remove_prefix(2);
        for (const OptionRow& option : program_options)
            if (option.name == word)
                return true;
        return false;
    }
    for (const OptionRow& option : program_options)
        if (option.short_name != 0 && word.size() == 2 && word[0] == '-' && word[1] == option.short_name)
            return true;
    return false;
}

// Where the window program is, from this program's folder; set by run_front.
std::string_view window_program_path;

// Replaces this process with the window program, so it keeps the process id
// that a launcher or a desktop's start-up notification knows. The path is
// made from this program's own file, never looked up in PATH or read by a
// shell: the window program is the one installed beside this one.
int start_window(char* argv[], std::string_view window_program)
{
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        std::fprintf(stderr, "vellisk: cannot find the window program: /proc/self/exe: %s\n",
                     error.message().c_str());
        return exit_bad_value;
    }
    const std::string path = (self.parent_path() / window_program).lexically_normal().string();
    execv(path.c_str(), argv);
    std::fprintf(stderr, "vellisk: cannot start the window program %s: %s\n", path.c_str(), std::strerror(errno));
    return exit_bad_value;
}

} // namespace

int start_window_program(std::string_view name, std::span<const std::string> arguments)
{
    std::vector<std::string> words{std::string(name)};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    return start_window(argv.data(), window_program_path);
}

bool for_the_command_line(std::span<const std::string> arguments)
{
    if (arguments.empty())
        return false;
    // Options before a command word are the command's, and the command line
    // judges them: a word that is neither the command's option nor the
    // window's is a usage error there, display or not. A negative number or
    // a lone "-" is a misplaced value, reported as an unknown command.
    return program_option(arguments.front()) || command_place(arguments).at < arguments.size();
}

std::string leftover_message(std::span<const std::string> leftover)
{
    const std::string& first = leftover.front();
    if (find_command(first) || program_option(first))
        return "'" + first + "' must come first: Qt's options only go with the window";
    const std::size_t name = first.find_first_not_of('-');
    if (name == std::string::npos)
        return "unexpected '" + first + "'";
    if (name > 0 && !reads_as_negative_number(first))
        return "Unknown option '" + first.substr(name) + "'.";
    return "unknown command '" + first + "'";
}

int run_front(int argc, char* argv[], std::string_view window_program)
{
    window_program_path = window_program;
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    if (for_the_command_line(arguments))
        return run_command_line(arguments, {stdin, stdout, stderr, locale_charset()});
    // With no arguments, argv may still lack a name; the window program gets one.
    char name[] = "vellisk";
    char* no_arguments[] = {name, nullptr};
    return start_window(argc > 0 ? argv : no_arguments, window_program);
}

} // namespace vellisk::cli
