// SPDX-License-Identifier: GPL-3.0-or-later
// Runs several commands in turn, round after round, and prints for each the
// median wall time of a whole process (spawn to exit) and its peak resident
// memory. Taking turns spreads the shared machine's noise over all of them.
//   command_timer ROUNDS [<FILE] PROGRAM ARGS... ::: [<FILE] PROGRAM ARGS... ...
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// Splits its arguments into commands, runs each once per round as a child process, and prints the
// figures after the last round. main fills one record per command, and run_once adds a time and
// raises the peak in it. A command that fails to start or is killed ends the whole run without
// figures. The children inherit this program's environment through environ.
extern char** environ;

namespace {

// argv borrows main's own argument strings, and ms gains one entry for each process waited for.
struct Command {
    std::string input = "/dev/null";
    std::vector<char*> argv;
    std::vector<double> ms;
    long peak_kb = 0;
};

// Takes a copy, so sorting leaves the caller's times in order of running. 3, 1, 2 gives 2; 1, 2,
// 3, 4 gives 2.5.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

bool run_once(Command& command)
{
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, command.input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid;
    // posix_spawn does not search PATH, so a command must be given as a path to its program.
    if (posix_spawn(&pid, command.argv[0], &files, nullptr, command.argv.data(), environ) != 0)
        return false;
    int status = 0;
    rusage usage{};
    // wait4 reports the usage of this one child, which keeps one command's peak memory out of
    // another's.
    wait4(pid, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    posix_spawn_file_actions_destroy(&files);
    command.ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    command.peak_kb = std::max(command.peak_kb, usage.ru_maxrss);
    // Any exit status counts as a finished run, so commands that refuse their input can be timed
    // too; death by a signal does not.
    return WIFEXITED(status);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s ROUNDS [<FILE] PROGRAM ARGS... ::: ...\n", argv[0]);
        return 2;
    }
    const int rounds = std::atoi(argv[1]);
    // Starts with one command so that back() is valid before the first ":::".
    std::vector<Command> commands(1);
    for (int i = 2; i < argc; ++i) {
        const std::string word = argv[i];
        // "<in a <b ::: c" makes two commands: the first reads "in" and runs a with the argument
        // "<b", because "<" is special only before the program; the second runs c on /dev/null.
        if (word == ":::")
            commands.emplace_back();
        else if (word.starts_with("<") && commands.back().argv.empty())
            commands.back().input = word.substr(1);
        else
            commands.back().argv.push_back(argv[i]);
    }
    // posix_spawn needs a null at the end of the list. It is added only after parsing, which still
    // appends words and tests for an empty list.
    for (auto& command : commands)
        command.argv.push_back(nullptr);

    for (int round = 0; round < rounds; ++round)
        for (auto& command : commands)
            if (!run_once(command)) {
                std::fprintf(stderr, "%s did not run to its end\n", command.argv[0]);
                return 1;
            }
    for (const auto& command : commands)
        std::printf("%.2f ms median, %.1f MB peak: %s\n", median(command.ms), command.peak_kb / 1024.0,
                    command.argv[0]);
    return 0;
}
