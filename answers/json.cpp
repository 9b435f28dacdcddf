// SPDX-License-Identifier: GPL-3.0-or-later
#include "answers/json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "resistor_code/numbers/utf8.h"

namespace vellisk::answers::json {

namespace {

constexpr unsigned no_control = ~0u;

// The code point of a C0 or C1 control character or DEL, or no_control.
unsigned control_code(std::string_view character)
{
    const auto lead = static_cast<unsigned char>(character[0]);
    if (lead < 0x20 || lead == 0x7f)
        return lead;
    if (lead == 0xC2 && static_cast<unsigned char>(character[1]) <= 0x9F)
        return static_cast<unsigned char>(character[1]);
    return no_control;
}

} // namespace

std::string string(std::string_view text)
{
    std::string json = "\"";
    while (!text.empty()) {
        const char c = text.front();
        const std::size_t length = code::utf8_length(text);
        if (length == 0) {
            json += "\uFFFD";
            text.remove_prefix(1);
            continue;
        }
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (const unsigned control = control_code(text.substr(0, length)); control != no_control) {
            constexpr char hex[] = "0123456789abcdef";
            json += "\\u00";
            json += hex[(control >> 4) & 0xF];
            json += hex[control & 0xF];
        } else {
            json.append(text.substr(0, length));
        }
        text.remove_prefix(length);
    }
    return json + "\"";
}

std::string number(double value)
{
    if (!std::isfinite(value))
        return null();
    if (value == 0)
        return "0";
    // to_chars, not printf: the locale's decimal comma must not reach the text.
    // Fifteen significant digits, the most every decimal keeps through a
    // double: the digits past them are the arithmetic's rounding, not the
    // answer's (3630, not 3630.0000000000005).
    char text[32];
    const char* const end = std::to_chars(text, text + sizeof text, std::fabs(value), std::chars_format::scientific,
                                          significant_digits - 1).ptr;
    // "d.dddddddddddddde-05": the digits as one whole number, then the power of ten.
    const char* const e = std::find(static_cast<const char*>(text), end, 'e');
    std::uint64_t digits = 0;
    for (const char* c = text; c != e; ++c)
        if (*c != '.')
            digits = digits * 10 + std::uint64_t(*c - '0');
    int power = 0;
    std::from_chars(e + (e[1] == '+' ? 2 : 1), end, power);
    const std::string plain = code::plain_text(code::make_decimal(digits, power - (significant_digits - 1)));
    return value < 0 ? "-" + plain : plain;
}

std::string number(std::optional<double> value) { return value ? number(*value) : null(); }

std::string exact(code::Decimal value) { return code::plain_text(value); }

std::string integer(long long value) { return std::to_string(value); }

std::string boolean(bool value) { return value ? "true" : "false"; }

namespace {

// Room for a typical answer's object, so that it is not moved as it grows.
constexpr std::size_t usual_length = 256;

} // namespace

Object::Object()
{
    text_.reserve(usual_length);
    text_ = "{";
}

Object& Object::add(std::string_view key, std::string_view value) &
{
    text_.append(text_.size() == 1 ? "\"" : ", \"").append(key).append("\": ").append(value);
    return *this;
}

Array::Array()
{
    text_.reserve(usual_length);
    text_ = "[";
}

Array& Array::add(std::string_view value) &
{
    text_.append(text_.size() == 1 ? "" : ", ").append(value);
    return *this;
}

} // namespace vellisk::answers::json
