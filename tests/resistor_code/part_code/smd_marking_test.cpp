// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "resistor_code/numbers/value_text.h"
#include "resistor_code/part_code/e_series.h"
#include "resistor_code/part_code/encode.h"
#include "resistor_code/part_code/smd_marking.h"

namespace vellisk::code {
namespace {

// "4700 3-digit 5%", readings joined by " | "; "bad: <message>" when refused.
std::string read(std::string_view code)
{
    const auto outcome = read_marking(code);
    if (const auto* bad = std::get_if<BadValue>(&outcome))
        return "bad: " + bad->message;
    std::string text;
    // The order of the readings is kept, so the expected strings fix that order as well as the
    // contents.
    for (const auto& reading : std::get<std::vector<MarkingReading>>(outcome)) {
        text.append(text.empty() ? "" : " | ").append(plain_text(reading.ohms)).append(" ");
        text.append(scheme_name(reading.scheme));
        // A jumper carries no tolerance, so its text ends after the scheme, as in "0 jumper".
        if (reading.tolerance_percent)
            text.append(" ").append(plain_text(*reading.tolerance_percent)).append("%");
    }
    return text;
}

TEST(SmdMarking, ReadsEverySchemeToItsBoundaries)
{
    // An EIA-96 code is a two-digit place in the E96 series and a letter for the power of ten: 68X
    // is the 68th value, 499, times 10^-1 = 49.9 Ω. Some letters share a power: X and S, B and H,
    // Y and R. So 10R can be 10 Ω with R as the point, or the tenth value, 124, times 10^-2 = 1.24
    // Ω.
    const std::pair<const char*, const char*> cases[] = {
        // 3 and 4 digits: the last digit is the power of ten.
        {"472", "4700 3-digit 5%"},         {"100", "10 3-digit 5%"},           {"101", "100 3-digit 5%"},
        {"999", "99000000000 3-digit 5%"},  {"010", "1 3-digit 5%"},            {"1002", "10000 4-digit 1%"},
        {"1000", "100 4-digit 1%"},         {"9999", "999000000000 4-digit 1%"}, {"0101", "100 4-digit 1%"},
        // R as the decimal point, anywhere; 4 characters are the 1 % family.
        {"4R7", "4.7 R 5%"},                {"R47", "0.47 R 5%"},               {"R010", "0.01 R 1%"},
        {"1R00", "1 R 1%"},                 {"R001", "0.001 R 1%"},             {"4r7", "4.7 R 5%"},
        {"99R9", "99.9 R 1%"},              {"1R", "1 R 5%"},
        // A zero value is a jumper, however it is written.
        {"0", "0 jumper"},                  {"00", "0 jumper"},                 {"000", "0 jumper"},
        {"0000", "0 jumper"},               {"0R", "0 jumper"},                 {"R0", "0 jumper"},
        {"0R00", "0 jumper"},
        // EIA-96: the first and last entries, every letter, lower case.
        {"01Z", "0.1 EIA-96 1%"},           {"96F", "97600000 EIA-96 1%"},      {"01C", "10000 EIA-96 1%"},
        {"68X", "49.9 EIA-96 1%"},          {"68S", "49.9 EIA-96 1%"},          {"68x", "49.9 EIA-96 1%"},
        {"01Y", "1 EIA-96 1%"},             {"01A", "100 EIA-96 1%"},           {"01B", "1000 EIA-96 1%"},
        {"01H", "1000 EIA-96 1%"},          {"01D", "100000 EIA-96 1%"},        {"01E", "1000000 EIA-96 1%"},
        {"01F", "10000000 EIA-96 1%"},      {"02A", "102 EIA-96 1%"},           {"96A", "976 EIA-96 1%"},
        // R is both the point and an EIA-96 letter: every reading, the point's first.
        {"10R", "10 R 5% | 1.24 EIA-96 1%"}, {"47R", "47 R 5% | 3.01 EIA-96 1%"}, {"10r", "10 R 5% | 1.24 EIA-96 1%"},
        {"01R", "1 R 5%"},                  // both read 1 Ω: one reading
        {"00R", "0 jumper"},                {"97R", "97 R 5%"},                 // no EIA-96 number: the point alone
    };
    for (const auto& [code, expected] : cases)
        EXPECT_EQ(read(code), expected) << code;
}

TEST(SmdMarking, RefusesNamingTheCodeAndWhatWasExpected)
{
    // The ending for text whose shape fits no scheme. Text that does resemble one, such as two
    // digits and a letter, digits alone or more than one R, gets a message about that scheme
    // instead.
    const std::string neither = " is neither a colour nor an SMD marking: expected 3 to 6 colours, such as yellow violet"
                                " red gold, or a marking such as 472, 1002, 4R7, R47 or 01C";
    // Spaces are not trimmed, so "4R7 " is refused although "4R7" reads. Five zeros are refused
    // for their count and not taken as a jumper, and 001 is refused because it is 00 x 10^1 and
    // not all zeros.
    const std::pair<std::string, std::string> cases[] = {
        {"00A", "'00A' is not an EIA-96 code: expected its number from 01 to 96, not 00"},
        {"97A", "'97A' is not an EIA-96 code: expected its number from 01 to 96, not 97"},
        {"99f", "'99f' is not an EIA-96 code: expected its number from 01 to 96, not 99"},
        {"01G", "'01G' is not an EIA-96 code: expected one of the letters Z, Y, R, X, S, A, B, H, C, D, E or F after"
                " the two digits"},
        {"4R7R", "'4R7R' has 2 Rs: expected one at most, as the decimal point, such as 4R7 or R47"},
        {"RR", "'RR' has 2 Rs: expected one at most, as the decimal point, such as 4R7 or R47"},
        {"47", "'47' has 2 digits: expected 3 (472 is 47 x 10^2) or 4 (1002 is 100 x 10^2)"},
        {"10000", "'10000' has 5 digits: expected 3 (472 is 47 x 10^2) or 4 (1002 is 100 x 10^2)"},
        {"00000", "'00000' has 5 digits: expected 3 (472 is 47 x 10^2) or 4 (1002 is 100 x 10^2)"},
        {"001", "'001' is zero times a power of ten: expected significant digits first, such as 472, or all zeros"
                " for a 0 Ω jumper"},
        {"", "''" + neither},
        {"R", "'R'" + neither},
        {"4k7", "'4k7'" + neither},
        {"yelow", "'yelow'" + neither},
        {"4R7 ", "'4R7 '" + neither},
        {"1R000", "'1R000'" + neither},
        {"\x1b[2J", "'\\x1B[2J'" + neither},
    };
    for (const auto& [code, message] : cases)
        EXPECT_EQ(read(code), "bad: " + message) << code;

    // A huge argument is refused at once, with a message of ordinary length.
    for (char fill : {'1', 'x', 'R'}) {
        // 10 << 20 is 10485760 characters. The three fills take different paths to a refusal: too
        // many digits, no scheme at all, and too many Rs.
        const std::string huge(10 << 20, fill);
        const std::string message = read(huge);
        EXPECT_LT(message.size(), 300u) << fill;
        // The word is cut to 64 characters, with the dots after the closing quote to show that
        // more followed.
        EXPECT_NE(message.find("'" + std::string(64, fill) + "'..."), std::string::npos) << message;
    }
}

// Joins the markings in the order markings_for returns them, so the expected strings fix that
// order too. Empty text means that no marking can carry the value. The argument must be something
// parse_value accepts, or std::get throws.
std::string markings(std::string_view value)
{
    std::string text;
    for (const auto& code : markings_for(std::get<Decimal>(parse_value(value))))
        text.append(text.empty() ? "" : ", ").append(code);
    return text;
}

TEST(SmdMarking, WritesTheMarkingsAValueCanCarry)
{
    // 4.7 kΩ is 47 x 10^2 in three digits and 470 x 10^1 in four, so 472 and 4701. 4.99 kΩ needs
    // three significant digits, which rules out the three-digit form and leaves 4991 and, as an
    // E96 value, 68B. 1 TΩ would be 100 x 10^10, and one digit cannot hold that power.
    const std::pair<const char*, const char*> cases[] = {
        {"4k7", "472, 4701"},     {"47", "470, 47R0"},        {"4.99k", "4991, 68B"},  {"0R47", "R47, R470"},
        {"0", "0, 000"},          {"1", "1R0, 1R00, 01Y"},    {"10", "100, 10R0, 01X"}, {"9.9", "9R9, 9R90"},
        {"99.9", "99R9"},         {"100", "101, 1000, 01A"},  {"0.1", "R10, R100, 01Z"}, {"0.01", "R01, R010"},
        {"0.001", "R001"},        {"0.0001", ""},             {"0.047", "R047"},        {"97.6M", "9765, 96F"},
        {"976M", "9766"},         {"99G", "999, 9908"},       {"999G", "9999"},         {"1T", ""},
        {"4.751k", ""},           {"12.4", "12R4, 10X"},      {"49.9", "49R9, 68X"},    {"1k", "102, 1001, 01B"},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(markings(value), expected) << value;
}

// Every E192 value in every decade a marking reaches: each marking printed
// reads back as the value alone, and E96 values in EIA-96's range get one.
TEST(SmdMarking, EveryMarkingWrittenReadsBackAsTheValue)
{
    const auto e96 = series_values(ESeries::E96);
    // Each series value has three digits, so decade - 2 puts the first of them at 10^decade: 470
    // in decade 0 is 4.70 Ω. The range runs past both ends of what a marking can show, and there
    // the list may be empty and the inner loop checks nothing.
    for (int decade = -6; decade <= 12; ++decade) {
        for (int three : series_values(ESeries::E192)) {
            const Decimal ohms = make_decimal(std::uint64_t(three), decade - 2);
            const auto codes = markings_for(ohms);
            for (const auto& code : codes) {
                const auto outcome = read_marking(code);
                ASSERT_TRUE(std::holds_alternative<std::vector<MarkingReading>>(outcome)) << code;
                const auto& readings = std::get<std::vector<MarkingReading>>(outcome);
                // A single reading means the marking is unambiguous. Writing 1.24 Ω as 10R would
                // fail here, because that also reads as 10 Ω. The ASSERT also keeps readings[0]
                // within bounds.
                ASSERT_EQ(readings.size(), 1u) << code;
                EXPECT_EQ(readings[0].ohms, ohms) << code << " for " << plain_text(ohms);
            }
            // The letters cover powers from 10^-3 (Z) to 10^5 (F). The power is decade - 2, hence
            // decades -1 to 7, from 01Z at 0.1 Ω to 96F at 97.6 MΩ.
            const bool eia96 = std::find(e96.begin(), e96.end(), three) != e96.end() && decade >= -1 && decade <= 7;
            // The EIA-96 code comes last in the list and is known by its three characters ending
            // in a letter other than R. The test for an empty list must come first, since back()
            // on an empty vector is undefined. The cast is needed because isalpha is undefined for
            // negative char values.
            EXPECT_EQ(eia96, !codes.empty() && std::isalpha(static_cast<unsigned char>(codes.back().back()))
                                 && codes.back().back() != 'R' && codes.back().size() == 3)
                << plain_text(ohms);
            // Three significant digits fit 4 characters from R100 (0.1 Ω) to 9999 (999 GΩ).
            if (decade >= -1 && decade <= 11) {
                // Outside these decades some values still have a marking, such as R047 for 0.047
                // Ω, so nothing is asserted there about an empty list.
                EXPECT_FALSE(codes.empty()) << plain_text(ohms);
            }
        }
    }
}

TEST(SmdMarking, EncodeCarriesTheMarkings)
{
    // 47 x 10^2 is 4.7 kΩ, given without a tolerance.
    const auto encoded = encode(Decimal{47, 2}, std::nullopt);
    EXPECT_EQ(std::get<Encoded>(encoded).smd, (std::vector<std::string>{"472", "4701"}));
    // Too small for any band, but not for a marking.
    const auto tiny = encode(Decimal{1, -3}, std::nullopt);
    // Having no band code is not a refusal: encode still returns an Encoded, with bands4 left
    // empty and the marking filled in.
    ASSERT_TRUE(std::holds_alternative<Encoded>(tiny));
    EXPECT_FALSE(std::get<Encoded>(tiny).bands4);
    EXPECT_EQ(std::get<Encoded>(tiny).smd, std::vector<std::string>{"R001"});
}

} // namespace
} // namespace vellisk::code
