// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_path.h"

#include <algorithm>
#include <string_view>

namespace vellisk::cli {

namespace {

// QGuiApplication's, QApplication's and the X11 platform's options.
constexpr std::string_view with_value[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon",
    "qwindowtitle", "session", "display", "geometry", "style", "stylesheet", "name", "title", "icon",
    "visual", "qmljsdebugger", "dialogs", "fontengine",
};
// These stand alone, so command_arguments steps over one word for each.
constexpr std::string_view flags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync", "testability"};

bool listed(std::string_view name, const auto& list)
{
    return std::find(std::begin(list), std::end(list), name) != std::end(list);
}

} // namespace

bool is_qt_option(const std::string& argument, bool& takes_next)
{
    takes_next = false;
    std::string_view name = argument;
    if (name.starts_with("--"))
        name.remove_prefix(2);
    else if (name.starts_with("-"))
        name.remove_prefix(1);
    else
        return false;
    // The value is inside the word, so takes_next stays false. A flag written with "=", such as
    // "-reverse=1", is not taken as Qt's.
    if (const auto equals = name.find('='); equals != std::string_view::npos)
        return listed(name.substr(0, equals), with_value);
    if (listed(name, flags))
        return true;
    takes_next = listed(name, with_value);
    return takes_next;
}

// Skipping stops at the first word that is not Qt's: in "vellisk -platform xcb encode 4k7" the
// index goes from 1 to 3, and "encode 4k7" is returned. Qt options further on are kept.
std::vector<std::string> command_arguments(int argc, const char* const* argv)
{
    int at = 1;
    for (bool takes_next = false; at < argc && is_qt_option(argv[at], takes_next);)
        at += takes_next ? 2 : 1;
    std::vector<std::string> arguments;
    // When a Qt option ends the line without its value, the step of two leaves the index past
    // argc; comparing with "<" then gives an empty list.
    for (; at < argc; ++at)
        arguments.emplace_back(argv[at]);
    return arguments;
}

} // namespace vellisk::cli
