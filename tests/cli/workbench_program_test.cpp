// SPDX-License-Identifier: GPL-3.0-or-later
// `vellisk workbench` as a user runs it from a terminal: what it refuses
// there, before any window, and how it hands over to the window program.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/run_program.h"

namespace {

using namespace vellisk::testing;

struct Result {
    int exit_code = -1;
    std::string out, err;
};

// Runs the program with no display: the window program, once reached, says so.
Result run(std::vector<std::string> arguments, const char* platform = nullptr)
{
    const std::string& dir = scratch_folder();
    const std::string out_path = dir + "/out", err_path = dir + "/err";
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(open("/dev/null", O_RDONLY), 0);
        dup2(open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 1);
        dup2(open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 2);
        leave_no_core_and_no_display();
        if (platform)
            setenv("QT_QPA_PLATFORM", platform, 1);
        else
            unsetenv("QT_QPA_PLATFORM");
        setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
        exec_program(std::move(arguments));
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, file_contents(out_path), file_contents(err_path)};
}

TEST(WorkbenchCommand, RefusesInTheTerminalWhatTheWindowCouldNotUse)
{
    const std::string bad = scratch_folder() + "/bad parts.txt";
    std::ofstream(bad) << "10k\nten 3\n";
    struct Case {
        std::vector<std::string> arguments;
        int exit_code;
        std::string said;
    };
    const Case cases[] = {
        {{"workbench", "--stock", bad}, 1, "line 2"},
        {{"workbench", "--stock", scratch_folder() + "/none.txt"}, 1, "none.txt"},
        {{"workbench", "--stock", "-"}, 2, "not from standard input"},
        {{"workbench", "4k7"}, 2, "workbench"},
        {{"workbench", "--frob"}, 2, "frob"},
    };
    for (const Case& c : cases) {
        const Result result = run(c.arguments);
        EXPECT_EQ(result.exit_code, c.exit_code) << c.arguments.back() << ": " << result.err;
        EXPECT_NE(result.err.find(c.said), std::string::npos) << result.err;
        EXPECT_EQ(result.out, "");
    }
}

TEST(WorkbenchCommand, HandsOverToTheWindowProgram)
{
    // With no display, the window program is what answers: it was reached.
    const std::string good = scratch_folder() + "/parts.txt";
    std::ofstream(good) << "10k 2\n";
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"workbench"}, std::vector<std::string>{"workbench", "--stock", good}}) {
        const Result result = run(arguments);
        EXPECT_EQ(result.exit_code, 1) << result.err;
        EXPECT_NE(result.err.find("display"), std::string::npos) << result.err;
    }
    // Only the command opens it: the window given a look-alike option refuses it as before.
    const Result option = run({"--workbench"}, "offscreen");
    EXPECT_EQ(option.exit_code, 2) << option.err;
    EXPECT_NE(option.err.find("Unknown option 'workbench'"), std::string::npos) << option.err;
    const Result help = run({"workbench", "--help"});
    EXPECT_EQ(help.exit_code, 0);
    EXPECT_NE(help.out.find("--stock"), std::string::npos);
    EXPECT_NE(run({"--help"}).out.find("vellisk workbench"), std::string::npos);
}

} // namespace
