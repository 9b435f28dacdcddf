// SPDX-License-Identifier: GPL-3.0-or-later
#include "resistor_code/part_code/smd_marking.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "resistor_code/numbers/ascii_text.h"
#include "resistor_code/part_code/e_series.h"

namespace vellisk::code {

namespace {

// Translates both ways between printed resistor markings and exact decimal ohms. read_marking
// upper-cases its text, hands all-digit text to read_digits, and otherwise tries the R form and
// then EIA-96, gathering one or two readings or a refusal. markings_for goes from a value to its
// codes through digit_code, r_form and eia96_code. Both directions use the same letter table and
// the E96 list, and nothing is kept between calls.
constexpr std::string_view marking_examples = "a marking such as 472, 1002, 4R7, R47 or 01C";

// The EIA-96 letters and the power of ten each stands for; the first of two
// letters for one power is the one a value is written with.
struct Eia96Letter {
    char letter;
    int power;
};
constexpr std::array<Eia96Letter, 12> eia96_letters{{
    {'Z', -3}, {'Y', -2}, {'R', -2}, {'X', -1}, {'S', -1}, {'A', 0},
    {'B', 1},  {'H', 1},  {'C', 2},  {'D', 3},  {'E', 4},  {'F', 5},
}};

constexpr Decimal five_percent{5, 0};
constexpr Decimal one_percent{1, 0};

char upper(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

// Checks nothing itself: callers pass digits only, at most three of them, so the sum cannot
// overflow.
std::uint64_t number_of(std::string_view digits)
{
    std::uint64_t n = 0;
    for (char c : digits)
        n = n * 10 + std::uint64_t(c - '0');
    return n;
}

BadValue not_a_marking(std::string_view original)
{
    return {quoted(original) + " is neither a colour nor an SMD marking: expected 3 to 6 colours, such as yellow"
            " violet red gold, or " + std::string(marking_examples)};
}

MarkingReading reading(Decimal ohms, MarkingScheme scheme, Decimal tolerance)
{
    // A zero in R form, such as 0R0, becomes a jumper here and loses its tolerance.
    if (ohms.significand == 0)
        return {ohms, MarkingScheme::jumper, std::nullopt};
    return {ohms, scheme, tolerance};
}

Outcome<std::vector<MarkingReading>> read_digits(std::string_view original, std::string_view code)
{
    // Tested before the length, so that 0 and 00 read as jumpers though they are too short for a
    // digit code. Empty text would pass too, but read_marking never sends it.
    if (code.find_first_not_of('0') == std::string_view::npos && code.size() <= max_marking_length)
        return std::vector{MarkingReading{{}, MarkingScheme::jumper, std::nullopt}};
    if (code.size() != 3 && code.size() != 4)
        return BadValue{quoted(original) + " has " + std::to_string(code.size())
                        + " digits: expected 3 (472 is 47 x 10^2) or 4 (1002 is 100 x 10^2)"};
    const std::string_view significant = code.substr(0, code.size() - 1);
    // All zeros have returned above, so this catches codes such as 005, whose only nonzero digit
    // is the power.
    if (number_of(significant) == 0)
        return BadValue{quoted(original) + " is zero times a power of ten: expected significant digits first, such as"
                        " 472, or all zeros for a 0 Ω jumper"};
    // For 472 the significant digits are 47 and the power is 2, giving 4700 Ω.
    const Decimal ohms = make_decimal(number_of(significant), code.back() - '0');
    return std::vector{code.size() == 3 ? MarkingReading{ohms, MarkingScheme::three_digit, five_percent}
                                        : MarkingReading{ohms, MarkingScheme::four_digit, one_percent}};
}

// Two digits and a letter; the letter is known to be in the table.
Outcome<MarkingReading> read_eia96(std::string_view original, std::string_view code)
{
    const auto letter = std::find_if(eia96_letters.begin(), eia96_letters.end(),
                                     [&](const Eia96Letter& l) { return l.letter == code[2]; });
    const auto index = number_of(code.substr(0, 2));
    const auto e96 = series_values(ESeries::E96);
    // The printed number counts from 1, so 00 must be refused before index - 1 is taken, and 97 to
    // 99 lie past the list. 01C takes the first value, 100, times 10^2: 10 kΩ.
    if (index < 1 || index > e96.size())
        return BadValue{quoted(original) + " is not an EIA-96 code: expected its number from 01 to 96, not "
                        + std::string(code.substr(0, 2))};
    return MarkingReading{make_decimal(std::uint64_t(e96[index - 1]), letter->power), MarkingScheme::eia96,
                          one_percent};
}

bool is_eia96_letter(char c)
{
    return std::any_of(eia96_letters.begin(), eia96_letters.end(), [&](const Eia96Letter& l) { return l.letter == c; });
}

// The value as an R-form code of `length` characters, when it fits.
std::optional<std::string> r_form(Decimal ohms, std::size_t length)
{
    const std::string plain = plain_text(ohms);
    // With no point, find gives npos; the minimum turns that into the length, so the whole text
    // counts as the whole part.
    const std::size_t point = std::min(plain.find('.'), plain.size());
    // A lone 0 before the point is dropped, so 0.47 becomes R47 and not 0R47.
    const std::string whole = plain.substr(0, point) == "0" ? "" : plain.substr(0, point);
    const std::string fraction = point < plain.size() ? plain.substr(point + 1) : "";
    // At least one digit after the R: a code ending in R would also read as EIA-96.
    if (whole.size() + 2 > length || whole.size() + 1 + fraction.size() > length)
        return std::nullopt;
    // Zeros fill the code to its length: 4.7 is 4R7 in three characters and 4R70 in four. The
    // length check above keeps this unsigned count from wrapping below zero.
    return whole + "R" + fraction + std::string(length - 1 - whole.size() - fraction.size(), '0');
}

// significand x 10^power written with `digits` significant digits and a
// final digit for the power, when the power is 0 to 9.
std::optional<std::string> digit_code(Decimal ohms, int digits)
{
    const int count = digit_count(ohms.significand);
    if (count > digits)
        return std::nullopt;
    // Each zero added to the significand takes one from the power: 47 x 10^2 with three digits is
    // 470 x 10^1, written 4701. A negative result, as for 4.7, leaves the value to r_form.
    const int power = ohms.exponent - (digits - count);
    if (power < 0 || power > 9)
        return std::nullopt;
    return std::to_string(ohms.significand) + std::string(std::size_t(digits - count), '0') + char('0' + power);
}

std::optional<std::string> eia96_code(Decimal ohms)
{
    const int count = digit_count(ohms.significand);
    if (count > 3)
        return std::nullopt;
    int three = int(ohms.significand);
    // Scales to the 100 to 999 form of the E96 list, so that the exact find below can match.
    for (int i = count; i < 3; ++i)
        three *= 10;
    // For 499 x 10^1 the power is 1, whose first letter is B; 499 is number 68 in E96, so the code
    // is 68B.
    const int power = ohms.exponent - (3 - count);
    const auto e96 = series_values(ESeries::E96);
    const auto at = std::find(e96.begin(), e96.end(), three);
    const auto letter = std::find_if(eia96_letters.begin(), eia96_letters.end(),
                                     [&](const Eia96Letter& l) { return l.power == power; });
    if (at == e96.end() || letter == eia96_letters.end())
        return std::nullopt;
    const int index = int(at - e96.begin()) + 1;
    return std::string{char('0' + index / 10), char('0' + index % 10), letter->letter};
}

} // namespace

std::string_view scheme_name(MarkingScheme scheme)
{
    switch (scheme) {
    case MarkingScheme::three_digit: return "3-digit";
    case MarkingScheme::four_digit: return "4-digit";
    case MarkingScheme::r_point: return "R";
    case MarkingScheme::eia96: return "EIA-96";
    case MarkingScheme::jumper: return "jumper";
    }
    return {};
}

Outcome<std::vector<MarkingReading>> read_marking(std::string_view original)
{
    // Far longer than any marking: refused without a look at every byte.
    if (original.size() > 32)
        return not_a_marking(original);
    std::string upper_case;
    // Later steps match capitals only; messages still quote the text as it was given.
    std::transform(original.begin(), original.end(), std::back_inserter(upper_case), upper);
    const std::string_view text = upper_case;
    const std::size_t digits = std::size_t(std::count_if(text.begin(), text.end(), is_digit));

    // Comes before the length check, so that 12345 is refused with its digit count and not with
    // the general message.
    if (!text.empty() && digits == text.size())
        return read_digits(original, text);
    if (text.size() > max_marking_length)
        return not_a_marking(original);

    const std::size_t rs = std::size_t(std::count(text.begin(), text.end(), 'R'));
    if (rs > 1 && digits + rs == text.size())
        return BadValue{quoted(original) + " has " + std::to_string(rs)
                        + " Rs: expected one at most, as the decimal point, such as 4R7 or R47"};

    std::vector<MarkingReading> readings;
    // The counts prove that the text is digits and a single R; an R alone has no digits and is
    // left out.
    if (rs == 1 && digits + 1 == text.size() && digits > 0) {
        const std::size_t point = text.find('R');
        const std::string_view fraction = text.substr(point + 1);
        // The digits on both sides of the R are joined, and the power is minus the number after
        // it: 4R7 is 47 x 10^-1.
        const Decimal ohms = make_decimal(number_of(std::string(text.substr(0, point)).append(fraction)),
                                          -int(fraction.size()));
        readings.push_back(reading(ohms, MarkingScheme::r_point, text.size() >= 4 ? one_percent : five_percent));
    }
    // Not an else, since 10R fits both forms: 10 Ω by the point, and 124 x 0.01 = 1.24 Ω by
    // EIA-96. With two digits in all and a letter last, the middle character must be a digit.
    if (text.size() == 3 && digits == 2 && is_digit(text[0]) && is_eia96_letter(text[2])) {
        const auto eia96 = read_eia96(original, text);
        if (const auto* read = std::get_if<MarkingReading>(&eia96)) {
            if (readings.empty() || readings.front().ohms != read->ohms)
                readings.push_back(*read);
        } else if (readings.empty()) {
            // A number outside 01 to 96 is an error only when the R form gave nothing: 97C is
            // refused, while 97R stays 97 Ω.
            return std::get<BadValue>(eia96);
        }
    } else if (text.size() == 3 && digits == 2 && is_digit(text[0]) && text[2] >= 'A' && text[2] <= 'Z') {
        return BadValue{quoted(original) + " is not an EIA-96 code: expected one of the letters"
                        " Z, Y, R, X, S, A, B, H, C, D, E or F after the two digits"};
    }
    if (readings.empty())
        return not_a_marking(original);
    return readings;
}

std::vector<std::string> markings_for(Decimal ohms)
{
    if (ohms.significand == 0)
        return {"0", "000"};
    std::vector<std::string> codes;
    for (int digits : {2, 3}) {
        // The digit form is preferred, with R as the fallback at the same length; if neither fits,
        // that length is skipped.
        auto code = digit_code(ohms, digits);
        if (!code)
            code = r_form(ohms, std::size_t(digits) + 1);
        if (code)
            codes.push_back(*code);
    }
    if (auto code = eia96_code(ohms))
        codes.push_back(*code);
    return codes;
}

} // namespace vellisk::code
