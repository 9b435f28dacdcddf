// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a stock list as people keep one: plain or CSV, with counts or without, and refusals that name the line.
#include <gtest/gtest.h>

#include <memory>

#include "resistor_code/search/stock_file.h"

namespace vellisk::code {
namespace {

// The list as the searches get it: read, then made a bin.
Outcome<PartsBin> read_text(const std::string& text)
{
    std::string copy = text; // fmemopen wants a writable buffer
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(fmemopen(copy.data(), copy.size(), "rb"), std::fclose);
    auto parts = read_stock(file.get());
    if (auto* bad = std::get_if<BadValue>(&parts))
        return std::move(*bad);
    return stock_bin(std::move(std::get<std::vector<Part>>(parts)));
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
        {"100 x1\n100 x2\n100 x9\n", "100 x12"},        // counts add, kept as written
        {"1k x99999999999\n1k x1000000\n", "1000 x1000000"}, // kept within what adds up safely
        {"100 x0\n220\n", "220"},                       // none left in stock
        {"1k", "1000"},                                 // no line end at the end
        // A count after a space or a tab, with or without its x, or the x a word of its own.
        {"10k 3\n4k7\t2\n1k x 2\n2k2\tx\t1\n3k3 ×2\n", "1000 x2, 2200 x1, 3300 x2, 4700 x2, 10000 x3"},
        // Any other word after the value is the value's.
        {"4.7 k\n1 k 3\n", "1000 x3, 4700"},
        {"\xEF\xBB\xBF" "10k x2\n", "10000 x2"},          // a byte-order mark, as Windows editors write
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(summary(read_text(text)), expected) << text;
}

TEST(StockFile, ReadsCsvByItsHeader)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Value,Qty\n10k,3\n4k7,\n", "4700, 10000 x3"},
        {"\xEF\xBB\xBFValue,Qty\r\n10k,3\r\n", "10000 x3"},
        // A parts list: the value and quantity columns found by name, the others ignored.
        {"Designator,Footprint,Value,Quantity\nR1 R2,0805,10k,2\nR3,0603,\"4.7 kΩ\",1\n", "4700 x1, 10000 x2"},
        {"\"Qty\",\"Value\"\n\"2\",\"1k\"\n", "1000 x2"},   // quoted cells, columns in either order
        {"value;in stock\n10k;x2\n", "10000 x2"},     // a semicolon, as spreadsheets in comma-decimal locales write
        {"Resistance (Ω);Qty.\n10k;2\n", "10000 x2"},  // a unit or a dot after a column's name
        {"VALUE\tQTY\n10k\t2\n", "10000 x2"},
        {"Value\n10k\n1k\n", "1000, 10000"},         // one column
        {"# my drawer\n\nValue,Qty\n,\n# empty\n10k,1\n10k\n", "10000"}, // blank rows and comments; a short row
        {"Note,Value\n\"a, b \"\"c\"\"\",1k\n", "1000"},    // a separator and quotes inside quotes
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(summary(read_text(text)), expected) << text;
}

TEST(StockFile, RefusesNamingTheLineAndShowingTheForms)
{
    const std::pair<std::string, std::string> cases[] = {
        {"", "no line lists a value"},
        {"# only a comment\n\n", "no line lists a value"},
        {"1k\nten\n", "line 2: 'ten' is not a value: expected a resistance such as 4700, 4.7k, 4.7 kΩ, 4k7 or R47"},
        {"1k x2.5\n", "line 1: 'x2.5' is not a count: expected a whole number, such as 3 or x3"},
        {"\n\n1k x -1\n", "line 3: 'x -1' is not a count: expected a whole number, such as 3 or x3"},
        {"1k x\n", "line 1: 'x' is not a count: expected a whole number, such as 3 or x3"},
        {"10k 3 pcs\n", "line 1: '10k 3 pcs' is not a value: expected a resistance such as 4700, 4.7k, 4.7 kΩ, 4k7 or R47"},
        // Commas make a list CSV only under a header.
        {"10k,5\n", "line 1: '10k,5' is not a value: expected a resistance such as 4700, 4.7k, 4.7 kΩ, 4k7 or R47"},
        // What a spreadsheet may leave in a cell, shown for what it is.
        {"10k\xC2\xA0x2\n", "line 1: '10k\\u00A0x2' is not a value: expected a resistance such as 4700, 4.7k, 4.7 kΩ, "
                            "4k7 or R47"},
        {"Value,Qty\n10k,lots\n", "line 2: 'lots' is not a count: expected a whole number, such as 3 or x3"},
        {"Value,Qty\n,3\n", "line 2: no value in the value column"},
        {"Value,Qty\n\"10k,3\n", "line 2: a quoted cell has no closing quote"},
        {std::string("\xFF\xFE" "1\0k\0\n\0", 8),
         "it is UTF-16 text (it starts with a UTF-16 byte-order mark): save it as UTF-8"},
        {std::string("1\0k\0\n\0", 6), "line 1 holds a NUL byte: it is not UTF-8 text (UTF-16 perhaps): save it as UTF-8"},
        {"1k\n" + std::string(5000, '1') + "\n", "line 2 is longer than 4096 characters"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(summary(read_text(text)), "bad: " + expected + "\n" + std::string(stock_forms)) << text;

    // Not a question of form: no value left once the counts are read.
    EXPECT_EQ(summary(read_text("0\n100 x0\n")), "bad: the stock lists no value above 0 Ω that is in stock");
}

TEST(StockFile, AMillionLinesOrATenMegabyteLineStayWithinMemory)
{
    std::string repeated;
    for (int i = 0; i < 1'000'000; ++i)
        repeated += "10k x1\n";
    EXPECT_EQ(summary(read_text(repeated)), "10000 x1000000");

    std::string distinct;
    for (int i = 1; i <= 1'000'000; ++i)
        distinct += std::to_string(i) + "\n";
    EXPECT_EQ(summary(read_text(distinct)), "bad: more than 3000 different values");

    EXPECT_EQ(summary(read_text(std::string(10'000'000, '1'))),
              "bad: line 1 is longer than 4096 characters\n" + std::string(stock_forms));
}

TEST(StockFile, NamesAFileItCannotOpen)
{
    const auto parts = read_stock_file("/nonexistent/stock.txt");
    ASSERT_TRUE(std::holds_alternative<BadValue>(parts));
    EXPECT_EQ("bad: " + std::get<BadValue>(parts).message, "bad: cannot open the stock file '/nonexistent/stock.txt': No such file or directory");
}

} // namespace
} // namespace vellisk::code
