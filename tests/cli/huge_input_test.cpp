// SPDX-License-Identifier: GPL-3.0-or-later
// An argument far larger than the kernel passes to a program, given straight
// to the commands: it is refused with a message of ordinary length.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "cli/commands.h"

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
    const Request requests[] = {
        {Command::decode, {huge}, false, std::nullopt, std::nullopt},
        {Command::decode, {"red", huge, "red"}, false, std::nullopt, std::nullopt},
        {Command::decode, {huge, "red", "red", "red"}, false, std::nullopt, std::nullopt},
        {Command::encode, {huge}, false, std::nullopt, std::nullopt},
        {Command::nearest, {huge}, false, std::nullopt, std::nullopt},
        {Command::nearest, {"1k"}, false, std::nullopt, huge},
        {Command::encode, {"1k"}, true, huge, std::nullopt},
    };
    for (const auto& request : requests) {
        std::FILE* out = std::tmpfile();
        std::FILE* err = std::tmpfile();
        ASSERT_TRUE(out && err);
        EXPECT_EQ(run(request, Streams{stdin, out, err}), exit_bad_value);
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
