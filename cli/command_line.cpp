// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_line.h"

#include <filesystem>
#include <vector>

#include "version/buildinf.h"
#include "cli/command_list.h"
#include "cli/command_word.h"
#include "cli/exit_codes.h"
#include "cli/help_text.h"
#include "cli/refusal.h"

namespace vellisk::cli {

namespace {

// Help and version texts, line ends and all, on the answers' stream.
void print(const Streams& streams, const std::string& text) { write_text(streams, text); }

int usage_error(const Streams& streams, std::string message) { return refused(streams, UsageError{std::move(message)}); }

std::string program_version()
{
    // The same block the About window reads, from this program's own file.
    std::error_code error;
    // The link names the running file itself, whatever directory or name the program was started
    // by. If it can't be read, the answer is still a version line, "(version unknown)", and not a
    // failure.
    const auto file = std::filesystem::read_symlink("/proc/self/exe", error);
    const auto text = error ? std::nullopt : version_text(file);
    return "Vellisk " + (text ? *text : std::string("(version unknown)"));
}

// Reads the options, then looks for --help, then counts the operands, and only then calls the
// row's handler, which relies on that count.
int run_command(const CommandRow& command, std::span<const std::string> words, const Streams& streams)
{
    // --help goes in ahead of the command's own rows, so no row has to list it.
    std::vector<OptionRow> options{help_option};
    options.insert(options.end(), command.options.begin(), command.options.end());
    auto read = read_arguments(options, words);
    if (const auto* error = std::get_if<UsageError>(&read))
        return usage_error(streams, error->message);
    const Arguments& arguments = std::get<Arguments>(read);
    // Help is answered before the operands are counted; otherwise "vellisk encode --help" would be
    // refused for lacking a value. A misused option has already been refused above.
    if (arguments.has("help")) {
        print(streams, command_help(command));
        return exit_ok;
    }
    const std::size_t count = arguments.operands.size();
    // Giving nothing at all gets a message with the row's example; a wrong number of operands gets
    // the count instead, as in "encode takes one value, not 2".
    if (count == 0 && command.min_operands > 0)
        return usage_error(streams, std::string(command.name) + " needs " + std::string(command.wanted) + ", as in "
                                        + std::string(command.example));
    if (count < command.min_operands || count > command.max_operands)
        return usage_error(streams, std::string(command.name) + " takes " + std::string(command.wanted) + ", not "
                                        + std::to_string(count));
    return command.run(arguments, streams);
}

int run_arguments(std::span<const std::string> arguments, const Streams& streams)
{
    // The options before the command are the command's as much as those after it.
    if (const CommandPlace place = command_place(arguments); place.at < arguments.size()) {
        const std::size_t at = place.at;
        const CommandRow* command = find_command(arguments[at]);
        if (!command)
            return usage_error(streams, "unknown command " + code::quoted(arguments[at]));
        // Only a window option standing before the command is caught here; one after it is judged
        // against the command's own options.
        if (place.window_option)
            return usage_error(streams, code::quoted(*place.window_option) + " goes with the window, not with "
                                            + std::string(command->name));
        // The command word alone is taken out, so "--json encode 4k7" is read as "--json 4k7". A
        // "--" before the command stays in, and so makes operands of all the words after the
        // command.
        std::vector<std::string> words(arguments.begin(), arguments.begin() + std::ptrdiff_t(at));
        words.insert(words.end(), arguments.begin() + std::ptrdiff_t(at) + 1, arguments.end());
        return run_command(*command, words, streams);
    }
    // With no command word, the arguments are read against the program's own options. An empty
    // list comes this way too and ends at "no command given".
    auto read = read_arguments(program_options, arguments);
    if (const auto* error = std::get_if<UsageError>(&read))
        return usage_error(streams, error->message);
    const Arguments& options = std::get<Arguments>(read);
    if (options.has("version")) {
        print(streams, program_version() + "\n");
        return exit_ok;
    }
    if (options.has("help") || options.has("help-all")) {
        print(streams, overview_help());
        return exit_ok;
    }
    return usage_error(streams, "no command given");
}

} // namespace

int run_command_line(std::span<const std::string> arguments, const Streams& streams)
{
    // The command runs to its end while the argument is worked out, so finish_output comes after
    // the last answer and has the command's exit code to go by.
    return finish_output(streams, run_arguments(arguments, streams));
}

} // namespace vellisk::cli
