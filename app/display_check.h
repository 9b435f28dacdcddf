// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Decided before Qt starts: a window platform that is not installed, or a
// display that is not set or does not answer, would make Qt abort the program
// with a core dump and advice to reinstall it. Qt tries the platforms of a
// list in turn, so the window may open when any of them can.
namespace vellisk {

// The platforms Qt will try, as the user named them: -platform, else
// QT_QPA_PLATFORM, a ';' list of names each with any ':options'. None named:
// Qt chooses between X11 and Wayland itself.
struct NamedPlatforms {
    std::vector<std::string> names;
    std::string_view source; // "-platform" or "QT_QPA_PLATFORM"
};
NamedPlatforms named_platforms(int argc, char* const argv[]);

// A display as found in the environment.
struct Display {
    enum State { NotSet, Answers, Silent };
    State state = NotSet;
    std::string name; // ":0", "wayland-0"
};

// What the check asks of the machine; tests ask fakes.
struct DisplayProbes {
    std::function<Display()> x11;
    std::function<Display()> wayland;
    // Whether a platform plugin of this name (any letter case) is installed,
    // and the names of all that are.
    std::function<bool(std::string_view name)> platform_installed;
    std::function<std::vector<std::string>()> installed_platforms;
};

// This machine's: the X server is asked for a connection as Qt would ask
// (DISPLAY's every form, its authority), the Wayland compositor's socket is
// connected to, and the plugins are looked up where Qt looks for them.
DisplayProbes this_machines_probes(int argc, char* const argv[]);

// Nothing when the window may open; otherwise what to print instead, a line
// that says why and a line that says commands need no display.
std::optional<std::string> why_no_window(const NamedPlatforms& platforms, const DisplayProbes& probes);

} // namespace vellisk
