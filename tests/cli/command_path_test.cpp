// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "cli/command_path.h"

namespace vellisk::cli {
namespace {

// Checks which arguments command_arguments regards as Qt's own options alone, answering with an
// empty list that means the window, and which it passes on as a command line. This helper puts a
// program name in front, as a real argv has.
std::vector<std::string> after_qt_options(std::vector<const char*> argv)
{
    argv.insert(argv.begin(), "vellisk");
    return command_arguments(int(argv.size()), argv.data());
}

TEST(CommandPath, OnlyQtsOwnOptionsLeaveTheWindowPath)
{
    const std::vector<const char*> window_cases[] = {
        {},
        {"-platform", "xcb"},
        {"--platform", "offscreen", "-style", "Fusion", "-reverse"},
        {"-style=Windows", "-stylesheet=a.qss", "-display", ":1", "-geometry", "300x200"},
        {"-qwindowgeometry", "100x100+0+0", "-widgetcount", "-platformtheme", "gtk3"},
    };
    for (const auto& argv : window_cases)
        EXPECT_TRUE(after_qt_options(argv).empty()) << (argv.empty() ? "" : argv[0]);

    // Leading Qt options go, with their values, but everything from the first other word on is
    // kept, so -platform after decode stays. -stylefoo only begins like a Qt option and is kept
    // too.
    const std::pair<std::vector<const char*>, std::vector<std::string>> command_cases[] = {
        {{"decode", "red"}, {"decode", "red"}},
        {{"-platform", "xcb", "decode", "red"}, {"decode", "red"}},
        {{"--version"}, {"--version"}},
        {{"-h"}, {"-h"}},
        {{"--bogus"}, {"--bogus"}},
        {{"bogus"}, {"bogus"}},
        {{"-reverse", "-stylefoo"}, {"-stylefoo"}},
        {{"decode", "-platform", "xcb"}, {"decode", "-platform", "xcb"}},
    };
    for (const auto& [argv, arguments] : command_cases)
        EXPECT_EQ(after_qt_options(argv), arguments) << argv[0];
}

} // namespace
} // namespace vellisk::cli
