// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The window platforms Qt can load, found where Qt looks for them
// (-platformpluginpath, QT_QPA_PLATFORM_PLUGIN_PATH, then the "platforms"
// folder of each library path), before any application object exists.
namespace vellisk {

// Whether a plugin for the platform `name` (any letter case) is installed.
bool platform_plugin_installed(std::string_view name, int argc, char* const argv[]);

// The names of every installed platform, sorted.
std::vector<std::string> installed_platform_plugins(int argc, char* const argv[]);

} // namespace vellisk
