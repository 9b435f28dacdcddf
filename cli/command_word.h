// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>

// Where the command stands among the program's arguments. A command's
// options may come before its word as well as after it, so the words before
// it are read as options: a command's option with its value, one of the
// window program's own (Qt's -platform NAME, -style NAME, -reverse...) with
// its value, or any other word starting with a dash.
namespace vellisk::cli {

struct CommandPlace {
    std::size_t at = 0;                       // the command word; the number of arguments when there is none
    std::optional<std::string> window_option; // the first of the window's options before it
};

// The first word that is not an option nor an option's value ("-" and a
// negative number are values, never options), or the word after "--".
CommandPlace command_place(std::span<const std::string> arguments);

} // namespace vellisk::cli
