// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <system_error>

#include "resistor_code/numbers/ascii_text.h"

namespace vellisk {

using code::is_digit;

namespace {

// Converts between numbers and the texts the user types and reads, with the decimal and thousands
// separators passed in rather than taken from the C locale. Parsing checks the text character by
// character and throws EConvertError on the first thing that does not fit. Decimals going out are
// first expanded to 18 digits, and the rounding is then done on that digit string, to 15
// significant digits in decimal_to_text and to two decimals for "%n". format_text joins these
// pieces, and reports a format that does not match its arguments as std::logic_error, apart from
// the user's own errors.
[[noreturn]] void throw_not_integer(std::string_view text)
{
    throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
}

[[noreturn]] void throw_not_decimal(std::string_view text)
{
    throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

// The value 0 to 15 of a hexadecimal digit in either case, or -1 for any other character, which
// parse_int takes as a bad text.
int hex_digit_value(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Adds one to a string of decimal digits; returns true when it grew a digit
// ("999" -> "1000").
bool increment_digits(std::string& digits)
{
    // Works from the last digit back: each 9 becomes 0 and carries on, and the first other digit
    // takes the carry and ends the loop, so "1299" becomes "1300". Leaving the loop means that
    // every digit was a 9.
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return false;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
    return true;
}

// A positive finite value as 18 significant digits, d.ddd...×10^exponent.
// Every text the program shows is rounded from this expansion rather than
// from the binary value, so that 0.005 counts as a half and rounds up.
struct Expansion {
    std::string digits; // exactly 18 digits, the first one nonzero
    long exponent = 0;
};

// Whole numbers below 10^18 are their own expansion; no need to go through
// a floating-point formatter, the costliest step of every tick.
bool expand_whole(long double magnitude, Expansion& e)
{
    // The size test comes first because the cast below needs a value that fits 64 bits, and 18
    // digits is all an Expansion holds. Zero must not get here, as its first digit would break the
    // rule of a nonzero start.
    if (!(magnitude < 1e18L) || magnitude != std::trunc(magnitude))
        return false;
    char buf[24];
    const auto result = std::to_chars(buf, buf + sizeof buf, static_cast<std::uint64_t>(magnitude));
    e.digits.assign(buf, result.ptr);
    // The exponent is taken before the padding, while the length still tells the size: 470 gives
    // "470" and exponent 2, then zeros up to 18 digits.
    e.exponent = static_cast<long>(e.digits.size()) - 1;
    e.digits.resize(18, '0');
    return true;
}

// Needs a finite value above zero; both callers deal with zero, NAN and the infinities first and
// pass the magnitude without its sign.
Expansion expand18(long double magnitude)
{
    Expansion e;
    if (expand_whole(magnitude, e))
        return e;

    // to_chars ignores the C locale, unlike printf, whose decimal point might
    // be a comma or even several bytes. A value that a double holds exactly
    // has the same expansion either way, and the double formatter is faster.
    char buf[64];
    // The round trip through double shows whether the double holds the value exactly. A precision
    // of 17 counts the digits after the point, so with the one before it there are 18.
    const double as_double = static_cast<double>(magnitude);
    const auto result = static_cast<long double>(as_double) == magnitude
                            ? std::to_chars(buf, buf + sizeof buf, as_double, std::chars_format::scientific, 17)
                            : std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, 17);
    const std::string_view text(buf, static_cast<std::size_t>(result.ptr - buf));

    const auto e_pos = text.find('e');
    for (char c : text.substr(0, e_pos))
        if (is_digit(c))
            e.digits.push_back(c);

    std::string_view exponent = text.substr(e_pos + 1);
    const bool negative = !exponent.empty() && exponent.front() == '-';
    // from_chars does not accept a leading plus, which to_chars writes for exponents from zero up,
    // as in "1.5e+20". The sign is therefore taken off here and applied after the digits are read.
    if (!exponent.empty() && (exponent.front() == '-' || exponent.front() == '+'))
        exponent.remove_prefix(1);
    std::from_chars(exponent.data(), exponent.data() + exponent.size(), e.exponent);
    if (negative)
        e.exponent = -e.exponent;
    return e;
}

std::string special_text(long double x)
{
    // NAN has to be tested first, since every ordering comparison with it is false and it would
    // otherwise come out as "INF".
    if (std::isnan(x))
        return "NAN";
    return x < 0 ? "-INF" : "INF";
}

// Two decimals with grouping, the body of "%n".
std::string two_decimals_text(long double x, Separators separators)
{
    if (!std::isfinite(x))
        return special_text(x);

    // The value times 100, as a digit string, rounded half away from zero.
    std::string hundredths = "0";
    if (x != 0) {
        const Expansion e = expand18(std::fabs(x));
        // For 1234.5 the exponent is 3, so 6 digits are kept: "123450". For 0.005 the exponent is
        // -3 and none are kept, but the first digit dropped is the 5, which rounds "0" up to "1".
        // A negative count means a value below 0.001, too small to round up to a hundredth, so the
        // "0" stays.
        const long kept = e.exponent + 3; // digits down to the hundredths place
        const auto total = static_cast<long>(e.digits.size());
        if (kept >= total) {
            hundredths = e.digits + std::string(static_cast<std::size_t>(kept - total), '0');
        } else if (kept >= 0) {
            hundredths = kept == 0 ? "0" : e.digits.substr(0, static_cast<std::size_t>(kept));
            if (e.digits[static_cast<std::size_t>(kept)] >= '5')
                increment_digits(hundredths);
        }
    }

    // At least three digits are needed, one for the whole part and two for the decimals: "1"
    // becomes "001" and is shown as 0.01.
    if (hundredths.size() < 3)
        hundredths.insert(0, 3 - hundredths.size(), '0');
    // Tested after rounding, so that -0.001 reads "0.00" and not "-0.00".
    const bool is_zero = hundredths.find_first_not_of('0') == std::string::npos;

    const std::string whole = hundredths.substr(0, hundredths.size() - 2);
    std::string out;
    if (x < 0 && !is_zero)
        out.push_back('-');
    for (std::size_t i = 0; i < whole.size(); ++i) {
        // A separator goes in wherever the digits still to come are a multiple of three: with
        // "1234567" that is before the 2 and before the 5.
        if (i > 0 && separators.thousands != '\0' && (whole.size() - i) % 3 == 0)
            out.push_back(separators.thousands);
        out.push_back(whole[i]);
    }
    out.push_back(separators.decimal);
    out.append(hundredths, hundredths.size() - 2, 2);
    return out;
}

// Out of range leaves value at 0, whether it was too large or too small, so the caller must look
// at the flag before using the result. No other error is reported, because the text is always one
// that parse_decimal has put together.
long double parse_canonical(const std::string& text, bool& out_of_range)
{
    long double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    out_of_range = result.ec == std::errc::result_out_of_range;
    return value;
}

} // namespace

std::string int_to_text(std::int32_t n)
{
    return std::to_string(n);
}

std::int32_t parse_int(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    if (i == text.size())
        throw_not_integer(text);

    // Hexadecimal is looked for before any sign is read. A text such as "-$10" therefore goes down
    // the decimal path and is refused at the "$".
    std::size_t hex_start = std::string_view::npos;
    if (text[i] == '$' || text[i] == 'x' || text[i] == 'X')
        hex_start = i + 1;
    else if (text[i] == '0' && i + 1 < text.size() && (text[i + 1] == 'x' || text[i + 1] == 'X'))
        hex_start = i + 2;

    if (hex_start != std::string_view::npos) {
        if (hex_start == text.size())
            throw_not_integer(text);
        std::uint64_t value = 0;
        for (std::size_t j = hex_start; j < text.size(); ++j) {
            const int digit = hex_digit_value(text[j]);
            if (digit < 0)
                throw_not_integer(text);
            value = value * 16 + static_cast<std::uint64_t>(digit);
            // Checked after each digit, so value is at most FFFFFFFF before the next
            // multiplication and cannot overflow 64 bits, however long the text is. Leading zeros
            // do no harm.
            if (value > 0xFFFFFFFFu)
                throw_not_integer(text);
        }
        // Hex is a bit pattern: $FFFFFFFF is -1.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    }

    bool negative = false;
    if (text[i] == '+' || text[i] == '-') {
        negative = text[i] == '-';
        ++i;
    }
    if (i == text.size())
        throw_not_integer(text);

    // The negative side reaches one further: "-2147483648" is accepted and "2147483648" is not.
    // Collecting the magnitude in 64 bits leaves room for that extra value before the sign is
    // applied.
    const std::int64_t limit = negative ? std::int64_t{1} << 31 : (std::int64_t{1} << 31) - 1;
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (!is_digit(text[i]))
            throw_not_integer(text);
        value = value * 10 + (text[i] - '0');
        if (value > limit)
            throw_not_integer(text);
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

long double parse_decimal(std::string_view text, Separators separators)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ')
        ++i;

    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }

    // The digits are gathered without their separator, and whole_digits remembers where it stood.
    // Both ".5" and "5." are accepted, while a separator alone leaves no digits and throws.
    std::string digits;
    std::int64_t whole_digits = 0;
    bool seen_separator = false;
    for (; i < n; ++i) {
        if (is_digit(text[i])) {
            digits.push_back(text[i]);
            if (!seen_separator)
                ++whole_digits;
        } else if (text[i] == separators.decimal && !seen_separator) {
            seen_separator = true;
        } else {
            break;
        }
    }
    if (digits.empty())
        throw_not_decimal(text);

    // Saturating the exponent keeps absurd ones like 1e99999999999999999999
    // from overflowing; anything that large is far outside long double anyway.
    constexpr std::int64_t exponent_cap = 1'000'000'000'000'000;
    std::int64_t exponent = 0;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool exponent_negative = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            exponent_negative = text[i] == '-';
            ++i;
        }
        if (i == n || !is_digit(text[i]))
            throw_not_decimal(text);
        for (; i < n && is_digit(text[i]); ++i)
            exponent = std::min(exponent * 10 + (text[i] - '0'), exponent_cap);
        if (exponent_negative)
            exponent = -exponent;
    }

    while (i < n && text[i] == ' ')
        ++i;
    // Whatever stopped the loops above ends up here, such as a thousands separator, a second
    // decimal separator or a letter.
    if (i != n)
        throw_not_decimal(text);

    const auto first = digits.find_first_not_of('0');
    // Zero returns before the range checks, so "0e999999" is a plain 0, and "-0" loses its sign.
    if (first == std::string::npos)
        return 0.0L;
    const auto last = digits.find_last_not_of('0');
    const std::string significant = digits.substr(first, last - first + 1);

    // Power of ten of the leading significant digit. Deciding overflow and
    // underflow from it first keeps huge exponents away from the converter.
    const std::int64_t leading = whole_digits - 1 - static_cast<std::int64_t>(first) + exponent;
    constexpr std::int64_t max_leading = std::numeric_limits<long double>::max_exponent10;
    // Below this even the smallest denormal is more than twice the value.
    constexpr std::int64_t min_leading = std::numeric_limits<long double>::min_exponent10 - 30;
    if (leading > max_leading)
        throw_not_decimal(text);
    if (leading < min_leading)
        return 0.0L;

    // Writes the number with a "." whatever the user's separator is, as from_chars expects, and
    // with one digit in front of it so that the power can be given separately.
    const auto canonical = [&](std::int64_t power) {
        std::string s(1, significant[0]);
        if (significant.size() > 1) {
            s.push_back('.');
            s.append(significant, 1);
        }
        return s + 'e' + std::to_string(power);
    };

    bool out_of_range = false;
    long double value = parse_canonical(canonical(leading), out_of_range);
    if (out_of_range) {
        // A power equal to max_leading passes the earlier check and can still be too large,
        // depending on the digits after it. With a negative power the failure can only mean too
        // small.
        if (leading >= 0)
            throw_not_decimal(text);
        // from_chars refuses denormal results instead of returning them; read
        // the value scaled up into the normal range and scale it back down.
        constexpr int shift = 100;
        // The power is at least min_leading, 30 below the normal range, so adding 100 brings it
        // well inside.
        value = parse_canonical(canonical(leading + shift), out_of_range) * 1e-100L;
        if (out_of_range)
            throw_not_decimal(text);
    }
    return negative ? -value : value;
}

std::string decimal_to_text(long double x, Separators separators)
{
    if (!std::isfinite(x))
        return special_text(x);
    if (x == 0)
        return "0";

    Expansion e = expand18(std::fabs(x));
    // Keeps 15 of the 18 digits and rounds on the sixteenth. When all 15 are nines the result
    // grows to a 1 and 15 zeros; the last zero is dropped and the exponent goes up instead.
    std::string digits = e.digits.substr(0, 15);
    if (e.digits[15] >= '5' && increment_digits(digits)) {
        digits.pop_back();
        ++e.exponent;
    }
    // The first digit is never zero, so at least one digit is left.
    digits.erase(digits.find_last_not_of('0') + 1);

    std::string out = x < 0 ? "-" : "";
    // The exponent is the one after rounding, so 999999999999999.5 becomes "1E15" and not sixteen
    // digits in fixed notation.
    if (e.exponent >= -4 && e.exponent < 15) {
        if (e.exponent < 0) {
            out += '0';
            out += separators.decimal;
            // For 0.00012 the exponent is -4, which puts three zeros between the separator and
            // "12".
            out.append(static_cast<std::size_t>(-e.exponent - 1), '0');
            out += digits;
        } else {
            const auto whole = static_cast<std::size_t>(e.exponent + 1);
            // The zeros stripped above are put back when they belong to the whole part: 1500 has
            // the digits "15" and needs 4 places. With 12.5, "125" is longer than its 2 places and
            // is split by the separator.
            if (digits.size() <= whole) {
                out += digits;
                out.append(whole - digits.size(), '0');
            } else {
                out.append(digits, 0, whole);
                out += separators.decimal;
                out.append(digits, whole);
            }
        }
    } else {
        out += digits[0];
        if (digits.size() > 1) {
            out += separators.decimal;
            out.append(digits, 1);
        }
        out += 'E';
        out += std::to_string(e.exponent);
    }
    return out;
}

long double truncate_decimal(long double x)
{
    return std::trunc(x);
}

std::string copy_text(std::string_view text, int index, int count)
{
    if (count < 0)
        return {};
    // 64-bit so that INT_MAX as index or count cannot overflow the sums.
    const auto size = static_cast<std::int64_t>(text.size());
    const std::int64_t start = std::max<std::int64_t>(index, 1);
    if (start > size)
        return {};
    // Index 3 and count 4 in "resistor" leave 8 - 3 + 1 = 6 characters, so all 4 are taken and the
    // result is "sist".
    const std::int64_t length = std::min<std::int64_t>(count, size - start + 1);
    return std::string(text.substr(static_cast<std::size_t>(start - 1),
                                   static_cast<std::size_t>(length)));
}

std::string format_text(std::string_view format, std::initializer_list<FormatArg> args,
                        Separators separators)
{
    std::string out;
    auto arg = args.begin();
    const auto next_arg = [&]() -> const FormatArg& {
        if (arg == args.end())
            throw std::logic_error("format_text: too few arguments for \"" + std::string(format) + "\"");
        return *arg++;
    };

    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            out.push_back(format[i]);
            continue;
        }
        if (++i == format.size())
            throw std::logic_error("format_text: lone '%' at the end of \"" + std::string(format) + "\"");
        if (format[i] == '%') {
            out.push_back('%');
            continue;
        }

        bool has_width = false;
        std::size_t width = 0;
        for (; i < format.size() && is_digit(format[i]); ++i) {
            has_width = true;
            width = width * 10 + static_cast<std::size_t>(format[i] - '0');
            // Formats are literals in the program; a width like this is a typo.
            if (width > 1000)
                throw std::logic_error("format_text: width too large in \"" + std::string(format) + "\"");
        }
        // A format that ends after its width, such as "%5", gives '\0' here and is refused as an
        // unknown directive.
        const char directive = i < format.size() ? format[i] : '\0';

        // A width is allowed for "%n" only, so "%5d" falls through to the unknown directive error.
        if (directive == 'd' && !has_width) {
            const auto* value = std::get_if<std::int32_t>(&next_arg());
            if (!value)
                throw std::logic_error("format_text: %d needs an integer in \"" + std::string(format) + "\"");
            out += int_to_text(*value);
        } else if (directive == 'n') {
            const FormatArg& value = next_arg();
            // An integer widens to a decimal exactly, so it is taken as one.
            const long double x = std::holds_alternative<std::int32_t>(value)
                                      ? static_cast<long double>(std::get<std::int32_t>(value))
                                      : std::get<long double>(value);
            const std::string text = two_decimals_text(x, separators);
            // The width is a minimum: "%10n" puts two spaces before "1,234.50", and a longer text
            // is never cut.
            if (text.size() < width)
                out.append(width - text.size(), ' ');
            out += text;
        } else {
            throw std::logic_error("format_text: unknown directive in \"" + std::string(format) + "\"");
        }
    }

    // Arguments left over are an error too, so the format and its list must match exactly.
    if (arg != args.end())
        throw std::logic_error("format_text: too many arguments for \"" + std::string(format) + "\"");
    return out;
}

std::string error_box_text(std::string_view message)
{
    std::string out(message);
    // Letters and digits sort after ".", so a message ending in one gets the full stop, while one
    // ending in "." or ")" stays as it is. The casts make bytes above 7F count as large even where
    // char is signed.
    if (!out.empty() && static_cast<unsigned char>(out.back()) > static_cast<unsigned char>('.'))
        out.push_back('.');
    return out;
}

} // namespace vellisk
