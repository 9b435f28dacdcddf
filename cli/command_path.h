// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// Which way the program goes, decided from its arguments before any Qt
// application object exists.
namespace vellisk::cli {

// True when an option is one of Qt's own for a windowed program (-platform,
// -style, -display, -reverse and the rest), with one dash or two, and, for
// those that take one, "=value" or the next argument as its value.
bool is_qt_option(const std::string& argument, bool& takes_next);

// The arguments after the program name, without Qt's own options at their
// start: empty when the window is wanted, otherwise what the command line
// front end reads. Anything else at all (a command, --help, an unknown word
// or option) goes to the front end, which answers it or calls it a usage error.
std::vector<std::string> command_arguments(int argc, const char* const* argv);

} // namespace vellisk::cli
