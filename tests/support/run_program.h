// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// For tests that run the built program (VELLISK_PROGRAM) in a child process.
namespace vellisk::testing {

// A folder of this test program's own for the files its runs read and write:
// other test programs, of this build tree or another one on the machine, may
// run at the same time in the same temporary folder. Made on first use, with
// mode 0700 (it can be XDG_RUNTIME_DIR too), and removed when the program
// ends; a child that becomes the program or calls _exit never removes it.
inline const std::string& scratch_folder()
{
    static const struct Folder {
        std::string path;
        Folder()
        {
            const std::filesystem::path temp = std::filesystem::temp_directory_path();
            std::string pattern = (temp / "vellisk-test-XXXXXX").string();
            path = mkdtemp(pattern.data()) ? pattern : temp.string();
        }
        ~Folder()
        {
            std::error_code ignored;
            if (path.find("vellisk-test-") != std::string::npos)
                std::filesystem::remove_all(path, ignored);
        }
    } folder;
    return folder.path;
}

// The whole of a file, byte for byte.
inline std::string file_contents(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// In the child: no core file if it crashes, and no display to reach for, as in
// a terminal on a machine without one.
inline void leave_no_core_and_no_display()
{
    const rlimit no_core{0, 0};
    setrlimit(RLIMIT_CORE, &no_core);
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
}

// In the child: becomes the program, given `arguments`; exits 127 if it cannot.
[[noreturn]] inline void exec_program(std::vector<std::string> arguments)
{
    std::vector<char*> argv{const_cast<char*>(VELLISK_PROGRAM)};
    for (auto& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    execv(VELLISK_PROGRAM, argv.data());
    _exit(127);
}

} // namespace vellisk::testing
