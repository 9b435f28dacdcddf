// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a stock list: values with and without counts, comments, and refusals that name the line.
#include <gtest/gtest.h>

#include <memory>

#include "resistor_code/search/stock_file.h"

namespace vellisk::code {
namespace {

Outcome<PartsBin> read_text(const std::string& text)
{
    std::string copy = text; // fmemopen wants a writable buffer
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(fmemopen(copy.data(), copy.size(), "rb"), std::fclose);
    return read_stock(file.get());
}

std::string summary(const Outcome<PartsBin>& bin)
{
    if (const auto* bad = std::get_if<BadValue>(&bin))
        return "bad: " + bad->message;
    std::string text;
    for (const Part& part : std::get<PartsBin>(bin).parts)
        text += (text.empty() ? "" : ", ") + plain_text(part.ohms) + (part.count ? " x" + std::to_string(*part.count) : "");
    return text;
}

TEST(StockFile, ReadsValuesCountsAndComments)
{
    const std::pair<const char*, const char*> cases[] = {
        {"10k x2\n4.7 kΩ\n# a comment\n\n  R47 X1   # the last\n", "0.47 x1, 4700, 10000 x2"},
        {"1k\r\n2k2 x3\r\n", "1000, 2200 x3"},
        {"100\n100 x1\n", "100"},                       // no count anywhere means no limit
        {"100 x1\n100 x2\n100 x9\n", "100 x4"},         // counts add; past four is as good as any
        {"100 x0\n220\n", "220"},                       // none left in stock
        {"1k", "1000"},                                 // no line end at the end
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(summary(read_text(text)), expected) << text;
}

TEST(StockFile, RefusesNamingTheLine)
{
    const std::pair<std::string, std::string> cases[] = {
        {"", "bad: the stock lists no value above 0 Ω that is in stock"},
        {"# only a comment\n\n", "bad: the stock lists no value above 0 Ω that is in stock"},
        {"1k\nten\n", "bad: line 2: 'ten' is not a value: expected a resistance such as 4700, 4.7k, 4.7 kΩ, 4k7 or R47"},
        {"1k x2.5\n", "bad: line 1: 'x2.5' is not a count: expected a whole number after x, such as x2"},
        {"\n\n1k x-1\n", "bad: line 3: 'x-1' is not a count: expected a whole number after x, such as x2"},
        {"1k x\n", "bad: line 1: 'x' is not a count: expected a whole number after x, such as x2"},
        {"0\n", "bad: the stock lists no value above 0 Ω that is in stock"},
        {"1k\n" + std::string(5000, '1') + "\n", "bad: line 2 is longer than 4096 characters"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(summary(read_text(text)), expected) << text;
}

TEST(StockFile, AMillionLinesOrATenMegabyteLineStayWithinMemory)
{
    std::string repeated;
    for (int i = 0; i < 1'000'000; ++i)
        repeated += "10k x1\n";
    EXPECT_EQ(summary(read_text(repeated)), "10000 x4");

    std::string distinct;
    for (int i = 1; i <= 1'000'000; ++i)
        distinct += std::to_string(i) + "\n";
    EXPECT_EQ(summary(read_text(distinct)), "bad: more than 3000 different values");

    EXPECT_EQ(summary(read_text(std::string(10'000'000, '1'))), "bad: line 1 is longer than 4096 characters");
}

TEST(StockFile, NamesAFileItCannotOpen)
{
    const auto bin = read_stock_file("/nonexistent/stock.txt");
    EXPECT_EQ(summary(bin), "bad: cannot open the stock file '/nonexistent/stock.txt': No such file or directory");
}

} // namespace
} // namespace vellisk::code
