// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_list.h"

namespace vellisk::cli {

// Finds a command's row by exact name in command_list, or gives null for an unknown word.
const CommandRow* find_command(std::string_view name)
{
    for (const CommandRow* command : command_list)
        if (command->name == name)
            return command;
    return nullptr;
}

} // namespace vellisk::cli
