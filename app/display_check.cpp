// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/display_check.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

#include "app/platform_plugins.h"

namespace vellisk {

namespace {

// Works out, before a Qt application exists, whether a window can open, and words the message for
// when it cannot. named_platforms turns arguments and environment into a list of names.
// why_no_window walks that list and learns about the machine only through the probes it is handed;
// this_machines_probes supplies the real ones. The environment lookups made here share one helper
// that treats an empty variable as unset.
const char* variable(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

// Changes only ASCII letters, whatever the locale: "XCB" becomes "xcb", and the bytes of other
// characters pass through untouched.
std::string lower(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : char(c); });
    return out;
}

// libxcb itself: it reads every form DISPLAY takes (":0", "unix:0",
// "localhost:10.0" over ssh), the abstract and the file socket, and the
// authority file, so it fails exactly where Qt's connection would.
Display probe_x11()
{
    const char* name = variable("DISPLAY");
    if (!name)
        return {};
    // A null display name makes libxcb read DISPLAY itself. xcb_connect returns an object even on
    // failure, so the error has to be asked for, and a failed connection still has to be
    // disconnected to free it.
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool answers = !xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    return {answers ? Display::Answers : Display::Silent, name};
}

// A compositor listens on a socket named by WAYLAND_DISPLAY, in
// XDG_RUNTIME_DIR unless the name is a path; WAYLAND_SOCKET is a connection
// already made, which only the program it was made for may use.
Display probe_wayland()
{
    if (variable("WAYLAND_SOCKET"))
        return {Display::Answers, "WAYLAND_SOCKET"};
    const char* name = variable("WAYLAND_DISPLAY");
    if (!name)
        return {};
    std::string path = name;
    // front() needs a non-empty string, which variable() guarantees by returning null for an empty
    // value.
    if (path.front() != '/') {
        const char* runtime = variable("XDG_RUNTIME_DIR");
        // A bare name cannot be located without the runtime folder. The state is Silent, not
        // NotSet, because WAYLAND_DISPLAY does have a value and the message should name it.
        if (!runtime)
            return {Display::Silent, name};
        path = std::string(runtime) + "/" + name;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The test is >= because the copy below includes the terminating zero: with Linux's 108-byte
    // sun_path, 107 characters is the longest path that fits.
    if (path.size() >= sizeof address.sun_path)
        return {Display::Silent, name};
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // If no socket could be made, && skips the connect and the display counts as silent. A
    // connection shows only that something listens there, so it is closed again at once.
    const bool answers = fd >= 0 && connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0)
        close(fd);
    return {answers ? Display::Answers : Display::Silent, name};
}

std::string quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

std::string joined(const std::vector<std::string>& parts, std::string_view separator)
{
    std::string out;
    // The separator is put in front of a part once there is text before it, so "a" and "b" with ";
    // " give "a; b" and no separator trails.
    for (const std::string& part : parts)
        out += (out.empty() ? "" : std::string(separator)) + part;
    return out;
}

std::string no_display(std::string_view reason)
{
    return "vellisk: no display found to open the window on (" + std::string(reason)
           + ").\nCommands work without one: see 'vellisk --help'.\n";
}

// Why Qt's own choice, X11 or Wayland, finds neither.
std::string neither_display(const Display& x11, const Display& wayland)
{
    const std::string x = "the X display " + quoted(x11.name), w = "the Wayland display " + quoted(wayland.name);
    if (x11.state == Display::NotSet && wayland.state == Display::NotSet)
        return "neither DISPLAY nor WAYLAND_DISPLAY is set";
    if (x11.state == Display::Silent && wayland.state == Display::Silent)
        return "neither " + x + " nor " + w + " answers";
    // Exactly one display is Silent here and the other NotSet, provided the caller has ruled out
    // Answers. With DISPLAY unset and a dead "wayland-0", only the Wayland display is blamed.
    return (x11.state == Display::Silent ? x : w) + " does not answer";
}

std::string silent(std::string_view what, const Display& display, std::string_view variable_name)
{
    if (display.state == Display::NotSet)
        return std::string(variable_name) + " is not set";
    return std::string(what) + " " + quoted(display.name) + " does not answer";
}

} // namespace

// The names are copied out, while source views a string literal, so the result depends on neither
// argv nor the environment afterwards. A -platform that is the last argument has no value and is
// ignored.
NamedPlatforms named_platforms(int argc, char* const argv[])
{
    std::string_view list;
    NamedPlatforms named;
    // Qt lets -platform win over the environment, and the last one over the rest.
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "-platform" || argument == "--platform") {
            list = argv[i + 1];
            named.source = "-platform";
        }
    }
    // An empty value after -platform counts as none given, so the environment is consulted then
    // too.
    if (list.empty() && variable("QT_QPA_PLATFORM")) {
        list = variable("QT_QPA_PLATFORM");
        named.source = "QT_QPA_PLATFORM";
    }
    while (!list.empty()) {
        const std::size_t end = list.find(';');
        // Empty entries are dropped: "xcb;;wayland:a" gives "xcb" and "wayland:a". Options stay
        // attached here and are cut off in why_no_window.
        if (const std::string_view name = list.substr(0, end); !name.empty())
            named.names.emplace_back(name);
        list = end == std::string_view::npos ? std::string_view() : list.substr(end + 1);
    }
    return named;
}

// The lambdas keep the argv pointer, not a copy of the arguments, so the probes must not be used
// after that array is gone.
DisplayProbes this_machines_probes(int argc, char* const argv[])
{
    return {
        .x11 = probe_x11,
        .wayland = probe_wayland,
        .platform_installed = [argc, argv](std::string_view name) { return platform_plugin_installed(name, argc, argv); },
        .installed_platforms = [argc, argv] { return installed_platform_plugins(argc, argv); },
    };
}

std::optional<std::string> why_no_window(const NamedPlatforms& platforms, const DisplayProbes& probes)
{
    // Each display is asked at most once, and only when it counts: the first
    // platform that can open the window ends the check.
    std::optional<Display> x11, wayland;
    const auto ask_x11 = [&]() -> const Display& {
        if (!x11)
            x11 = probes.x11();
        return *x11;
    };
    const auto ask_wayland = [&]() -> const Display& {
        if (!wayland)
            wayland = probes.wayland();
        return *wayland;
    };

    if (platforms.names.empty()) {
        // Wayland is asked first, and || leaves X11 unasked when it answers. Past this test both
        // have been asked, so both optionals hold a value for the dereferences below.
        if (ask_wayland().state == Display::Answers || ask_x11().state == Display::Answers)
            return std::nullopt;
        return no_display(neither_display(*x11, *wayland));
    }

    std::vector<std::string> reasons, unknown;
    for (const std::string& named : platforms.names) {
        // The spelling the user typed is kept for messages and the lowered one for comparisons:
        // "XCB:opt" is reported as 'XCB' and matched as "xcb".
        const std::string typed = named.substr(0, named.find(':')), name = lower(typed);
        if (!probes.platform_installed(name)) {
            unknown.push_back(quoted(typed));
            reasons.push_back("no platform plugin " + quoted(typed) + " is installed");
        } else if (name == "xcb") {
            if (ask_x11().state == Display::Answers)
                return std::nullopt;
            reasons.push_back(silent("the X display", *x11, "DISPLAY"));
        } else if (name.starts_with("wayland")) {
            // The prefix match also takes in variants such as "wayland-egl", which need the same
            // compositor.
            if (ask_wayland().state == Display::Answers)
                return std::nullopt;
            reasons.push_back(silent("the Wayland display", *wayland, "WAYLAND_DISPLAY"));
        } else {
            // offscreen, vnc, eglfs...: no display of ours to check; Qt judges.
            return std::nullopt;
        }
    }
    // At least one named platform is installed but its display failed, so each reason is given:
    // "foo;xcb" with DISPLAY unset says that no plugin 'foo' is installed, then that DISPLAY is
    // not set. When every name is unknown, the message below lists the installed platforms
    // instead.
    if (unknown.size() < platforms.names.size())
        return no_display(joined(reasons, "; "));
    return "vellisk: cannot open the window: Qt has no platform plugin " + joined(unknown, " or ") + " (from "
           + std::string(platforms.source) + "); it has " + joined(probes.installed_platforms(), ", ")
           + ".\nCommands work without a window: see 'vellisk --help'.\n";
}

} // namespace vellisk
