// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "resistor_code/numbers/decimal.h"

// The one JSON writer every answer uses: values as JSON text, and objects and
// arrays built from them in the order given, as {"key": value, "key": value}
// and [a, b]. Written by hand, not taken from a JSON library: an exact value
// goes out with every digit it has (0.0000000000000000000000000047, not a
// double), a string may hold bytes that are not UTF-8, and the layout is the
// one scripts already read.
namespace vellisk::answers::json {

// Quoted; '"' and '\' escaped, control characters (DEL and C1 too) as \u00XX,
// so a terminal showing the line cannot obey them; bytes that are not UTF-8
// become U+FFFD.
std::string string(std::string_view text);

// The most significant digits every decimal keeps through a double.
inline constexpr int significant_digits = 15;

// A figure worked out in double precision: at most significant_digits, which
// is every digit of an exact value that has no more (3.3, 3630, not
// 3.3000000000000003), written as exact() writes (0.000695652173913043,
// 10000000: no exponent), so one kind of quantity has one style wherever it
// comes from; null when it is not finite.
std::string number(double value);
// null for none.
std::string number(std::optional<double> value);
// Every digit, no exponent: 4700, 0.47.
std::string exact(code::Decimal value);
std::string integer(long long value);
std::string boolean(bool value);
inline std::string null() { return "null"; }

// {"key": value, ...}: each value is JSON text already. Keys are the
// program's own words ("ohms", "error_percent"), written as they are: nothing
// in them needs escaping. Built on a temporary, as in
// json::Object().add(...).add(...).text(), the text is made in place, with no copy.
class Object {
public:
    Object();
    Object& add(std::string_view key, std::string_view value) &;
    Object&& add(std::string_view key, std::string_view value) && { return std::move(add(key, value)); }
    std::string text() const& { return text_ + "}"; }
    std::string text() && { return std::move(text_ += '}'); }

private:
    std::string text_;
};

// [value, ...]: each value is JSON text already.
class Array {
public:
    Array();
    Array& add(std::string_view value) &;
    Array&& add(std::string_view value) && { return std::move(add(value)); }
    std::string text() const& { return text_ + "]"; }
    std::string text() && { return std::move(text_ += ']'); }

private:
    std::string text_;
};

} // namespace vellisk::answers::json
