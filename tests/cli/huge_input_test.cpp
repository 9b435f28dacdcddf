// SPDX-License-Identifier: GPL-3.0-or-later
// An argument far larger than the kernel passes to a program, given straight
// to the commands: it is refused with a message of ordinary length.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "cli/command_list.h"
#include "cli/exit_codes.h"

namespace vellisk::cli {
namespace {

std::string contents(std::FILE* file)
{
    std::string text;
    std::rewind(file);
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        text.append(buffer, n);
    return text;
}

TEST(HugeInput, TenMegabytesAreRefusedWithAShortMessage)
{
    const std::string huge(10 << 20, '4');
    // A command's words as the argument reader leaves them.
    struct Request {
        const char* command;
        std::vector<std::string> operands;
        std::vector<std::pair<const char*, std::string>> options;
    };
    const Request requests[] = {
        {"decode", {huge}, {}},
        {"decode", {"red", huge, "red"}, {}},
        {"decode", {huge, "red", "red", "red"}, {}},
        {"encode", {huge}, {}},
        {"nearest", {huge}, {}},
        {"nearest", {"1k"}, {{"series", huge}}},
        {"encode", {"1k"}, {{"json", ""}, {"tolerance", huge}}},
    };
    for (const auto& request : requests) {
        Arguments arguments;
        arguments.operands = request.operands;
        for (const auto& [name, value] : request.options)
            arguments.add(name, value);
        std::FILE* out = std::tmpfile();
        std::FILE* err = std::tmpfile();
        ASSERT_TRUE(out && err);
        EXPECT_EQ(find_command(request.command)->run(arguments, Streams{stdin, out, err}), exit_bad_value);
        EXPECT_EQ(contents(out), "");
        const std::string message = contents(err);
        EXPECT_LT(message.size(), 400u) << message.substr(0, 400);
        EXPECT_NE(message.find("'" + std::string(20, '4')), std::string::npos) << message.substr(0, 400);
        std::fclose(out);
        std::fclose(err);
    }
}

} // namespace
} // namespace vellisk::cli
