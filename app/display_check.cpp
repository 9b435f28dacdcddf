// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/display_check.h"

#include <cstdlib>
#include <string_view>

namespace vellisk {

namespace {

bool set(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value;
}

// "xcb", "wayland-egl", "offscreen:fontengine=freetype": the name before any options.
bool platform_has_display(std::string_view platform)
{
    platform = platform.substr(0, platform.find(':'));
    if (platform == "xcb")
        return set("DISPLAY");
    if (platform.starts_with("wayland"))
        return set("WAYLAND_DISPLAY") || set("WAYLAND_SOCKET");
    return true;
}

} // namespace

bool display_available(int argc, char* argv[])
{
    std::string_view platforms;
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "-platform" || argument == "--platform")
            platforms = argv[i + 1];
    }
    if (platforms.empty() && set("QT_QPA_PLATFORM"))
        platforms = std::getenv("QT_QPA_PLATFORM");
    if (platforms.empty())
        return platform_has_display("xcb") || platform_has_display("wayland");
    while (!platforms.empty()) {
        const std::size_t end = platforms.find(';');
        if (platform_has_display(platforms.substr(0, end)))
            return true;
        platforms = end == std::string_view::npos ? std::string_view() : platforms.substr(end + 1);
    }
    return false;
}

} // namespace vellisk
