// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "model/separators.h"

namespace vellisk {

// A text that does not read as the number asked for. Its message is the one
// the user sees in the error box.
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Decimal digits, '-' before negatives.
std::string int_to_text(std::int32_t n);

// Leading spaces (not tabs), an optional sign and decimal digits; or, unsigned,
// hexadecimal after "$", "x", "X", "0x" or "0X" up to FFFFFFFF, where values
// above 7FFFFFFF read as negative. Anything else throws EConvertError with
// "'<text>' is not a valid integer value".
std::int32_t parse_int(std::string_view text);

// Leading and trailing spaces, optional sign, digits with at most one decimal
// separator, optional exponent. No thousands separators. Anything else, or a
// value out of range, throws EConvertError with
// "'<text>' is not a valid floating point value".
long double parse_decimal(std::string_view text, Separators separators = current_separators());

// 15 significant digits; fixed notation for 0.0001 <= |x| < 1e15 after
// rounding, otherwise mantissa, "E" and exponent. Zero gives "0", never "-0".
std::string decimal_to_text(long double x, Separators separators = current_separators());

// Truncation toward zero; the result stays a decimal.
long double truncate_decimal(long double x);

// 1-based substring: an index below 1 counts as 1; an index past the end or a
// negative count gives the empty text; the count is cut at the end.
std::string copy_text(std::string_view text, int index, int count);

// printf-like formatting for the two forms the program uses:
//   "%d"  an integer, as int_to_text
//   "%n"  a decimal with exactly two decimals and thousands grouping;
//         an optional width ("%1n") pads on the left with spaces.
// "%%" is a literal percent sign. A directive that does not fit its argument
// is a programming error and throws std::logic_error.
using FormatArg = std::variant<std::int32_t, long double>;
std::string format_text(std::string_view format, std::initializer_list<FormatArg> args,
                        Separators separators = current_separators());

// What the error box shows for an error message: the message, with "."
// appended when its last character sorts after ".".
std::string error_box_text(std::string_view message);

} // namespace vellisk
