// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/argument_reader.h"

#include <algorithm>
#include <utility>

namespace vellisk::cli {

namespace {

// Sorts command-line words into operands and options, guided by a table of option rows.
// read_arguments goes through the words once, looks each option up by long name or letter, and
// stores what it finds in an Arguments under the long name. A flag is stored with an empty value,
// which the lookups on Arguments rely on to tell it from an option not given. A repeated, missing
// or unexpected value ends the reading at once, while unknown options wait until the last word.
const OptionRow* long_option(std::span<const OptionRow> options, std::string_view name)
{
    const auto found = std::find_if(options.begin(), options.end(), [&](const OptionRow& o) { return o.name == name; });
    return found == options.end() ? nullptr : &*found;
}

const OptionRow* short_option(std::span<const OptionRow> options, char name)
{
    // Rows without a letter hold 0, and the first test keeps a NUL character from matching them.
    const auto found = std::find_if(options.begin(), options.end(),
                                    [&](const OptionRow& o) { return o.short_name != 0 && o.short_name == name; });
    return found == options.end() ? nullptr : &*found;
}

std::string unknown_message(const std::vector<std::string>& unknown)
{
    // Expects at least one name. Names come without their dashes, so --foo is reported as 'foo'.
    if (unknown.size() == 1)
        return "Unknown option '" + unknown.front() + "'.";
    std::string message = "Unknown options: ";
    for (std::size_t i = 0; i < unknown.size(); ++i)
        message.append(i == 0 ? "" : ", ").append(unknown[i]);
    return message + ".";
}

// "--tolerance is given twice: it takes one value". A flag may be repeated
// harmlessly; a second value for a single-valued option would otherwise
// override the first in silence.
std::optional<UsageError> given_again(const Arguments& arguments, const OptionRow& option)
{
    // Must be asked before the new value is added, or the first one would already count as a
    // repeat. As both spellings are stored under the long name, a short form followed by the long
    // one is caught too.
    if (option.repeatable || option.value_name.empty() || !arguments.has(option.name))
        return std::nullopt;
    return UsageError{"--" + std::string(option.name) + " is given twice: it takes one value"};
}

} // namespace

std::optional<std::string> Arguments::value(std::string_view name) const
{
    const auto found = options_.find(name);
    if (found == options_.end() || found->second.empty())
        return std::nullopt;
    // The last value given wins. A flag yields an empty string, not nullopt, so a caller can tell
    // that it was there.
    return found->second.back();
}

const std::vector<std::string>& Arguments::values(std::string_view name) const
{
    // Static, so the reference returned for an option not given stays valid after the call.
    static const std::vector<std::string> none;
    const auto found = options_.find(name);
    return found == options_.end() ? none : found->second;
}

std::vector<std::string> Arguments::given_as(std::string_view value) const
{
    std::vector<std::string> names;
    // A lookup the other way round: from a value to the options that hold exactly it. An option is
    // named once even if it was given that value several times.
    for (const auto& [name, values] : options_)
        if (std::find(values.begin(), values.end(), value) != values.end())
            names.push_back(name);
    return names;
}

bool reads_as_negative_number(std::string_view word)
{
    // "-5", "-.5" and even "-5%" pass, "-" and "-x" do not. Since this is asked before short
    // options are read, a digit or a dot cannot be an option's letter at the start of a word.
    return word.size() > 1 && word[0] == '-' && ((word[1] >= '0' && word[1] <= '9') || word[1] == '.');
}

std::variant<Arguments, UsageError> read_arguments(std::span<const OptionRow> options,
                                                   std::span<const std::string> words)
{
    Arguments arguments;
    // Unknown options are gathered and named together, so one run shows them all.
    std::vector<std::string> unknown;
    bool options_ended = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        // The order matters: once options have ended, even a second "--" is an operand. A lone "-"
        // is one as well.
        if (options_ended || word == "-" || !word.starts_with("-") || reads_as_negative_number(word)) {
            arguments.operands.push_back(word);
            continue;
        }
        if (word == "--") {
            options_ended = true;
            continue;
        }
        if (word.starts_with("--")) {
            const std::string_view body = std::string_view(word).substr(2);
            const std::size_t equals = body.find('=');
            // Without an equals sign, find gives npos and substr takes the whole body. In
            // "--tolerance=5" the sign is at 9, so the name is the first nine characters and the
            // value starts at 10.
            const std::string_view name = body.substr(0, equals);
            const OptionRow* option = long_option(options, name);
            if (!option) {
                // Whether it takes a value cannot be known, so the next word is read on its own.
                // That does no harm, as the whole line is refused in the end.
                unknown.emplace_back(name);
                continue;
            }
            if (auto again = given_again(arguments, *option))
                return std::move(*again);
            if (option->value_name.empty()) {
                // Refused even when nothing follows the sign, as in "--flag=".
                if (equals != std::string_view::npos)
                    return UsageError{"Unexpected value after '--" + std::string(name) + "'."};
                arguments.add(name, "");
            } else if (equals != std::string_view::npos) {
                arguments.add(name, std::string(body.substr(equals + 1)));
            } else if (i + 1 < words.size()) {
                // The next word is the value whatever it looks like: --tolerance -5% is a (bad) tolerance.
                arguments.add(name, words[++i]);
            } else {
                return UsageError{"Missing value after '--" + std::string(name) + "'."};
            }
            continue;
        }
        // One dash: short options, several flags to a word, the last of them may take a value.
        for (std::size_t at = 1; at < word.size(); ++at) {
            const OptionRow* option = short_option(options, word[at]);
            if (!option) {
                unknown.emplace_back(1, word[at]);
                continue;
            }
            if (auto again = given_again(arguments, *option))
                return std::move(*again);
            if (option->value_name.empty()) {
                arguments.add(option->name, "");
                continue;
            }
            // With v a flag and t taking a value, "-vt5" and "-vt 5" both give t the value 5.
            if (at + 1 < word.size())
                arguments.add(option->name, word.substr(at + 1));
            else if (i + 1 < words.size())
                arguments.add(option->name, words[++i]);
            else
                return UsageError{"Missing value after '-" + std::string(1, word[at]) + "'."};
            // The rest of the word was the value, or there was none; going on would read its
            // characters as options.
            break;
        }
    }
    if (!unknown.empty())
        return UsageError{unknown_message(unknown)};
    return arguments;
}

} // namespace vellisk::cli
