// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_word.h"

#include <string_view>

#include "cli/argument_reader.h"
#include "cli/command_list.h"

namespace vellisk::cli {

namespace {

// The options QGuiApplication and QApplication read for the window, and
// whether each takes the next word as its value. Qt takes them with one dash
// or two, and a value after '=' too.
struct WindowOption {
    std::string_view name;
    bool takes_value;
};

constexpr WindowOption window_options[] = {
    {"platform", true},   {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},   {"qwindowtitle", true},  {"reverse", false},
    {"session", true},    {"style", true},              {"stylesheet", true},    {"widgetcount", false},
    {"display", true},    {"geometry", true},           {"fn", true},            {"font", true},
    {"bg", true},         {"background", true},         {"fg", true},            {"foreground", true},
    {"btn", true},        {"button", true},             {"name", true},          {"title", true},
    {"visual", true},     {"ncols", true},              {"cmap", false},         {"im", true},
    {"inputstyle", true}, {"nograb", false},            {"dograb", false},       {"sync", false},
    {"qmljsdebugger", true},
};

// "-platform" and "--platform=xcb" both name "platform"; "=" says the value is in the word.
struct Dashed {
    std::string_view name;
    bool has_value;
};

Dashed dashed(std::string_view word)
{
    word.remove_prefix(word.starts_with("--") ? 2 : 1);
    const std::size_t equals = word.find('=');
    return {word.substr(0, equals), equals != std::string_view::npos};
}

const WindowOption* window_option(std::string_view name)
{
    for (const WindowOption& option : window_options)
        if (option.name == name)
            return &option;
    return nullptr;
}

// Whether any command's long option of this name takes a value. The rows of
// every command agree on it: an option of one name means one thing.
bool command_option_takes_value(std::string_view name)
{
    for (const CommandRow* command : command_list)
        for (const OptionRow& option : command->options)
            if (option.name == name)
                return !option.value_name.empty();
    return false;
}

} // namespace

CommandPlace command_place(std::span<const std::string> arguments)
{
    CommandPlace place;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& word = arguments[i];
        if (word == "--")
            return {i + 1, place.window_option};
        if (word == "-" || !word.starts_with("-") || reads_as_negative_number(word))
            return {i, place.window_option};
        const Dashed option = dashed(word);
        if (word.starts_with("--") && command_option_takes_value(option.name)) {
            i += option.has_value ? 0 : 1;
        } else if (const WindowOption* window = window_option(option.name)) {
            if (!place.window_option)
                place.window_option = word;
            i += window->takes_value && !option.has_value ? 1 : 0;
        }
    }
    return {arguments.size(), place.window_option};
}

} // namespace vellisk::cli
