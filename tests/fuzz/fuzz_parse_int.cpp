// SPDX-License-Identifier: GPL-3.0-or-later
// parse_int against a plain reading of its grammar: leading spaces, then a
// signed decimal in 32 bits, or an unsigned hexadecimal bit pattern after
// "$", "x", "X", "0x" or "0X".
#include <cstdint>
#include <optional>
#include <string>

#include "model/number_text.h"

namespace {

std::optional<std::int32_t> oracle(const std::string& s)
{
    std::size_t i = s.find_first_not_of(' ');
    if (i == std::string::npos)
        return std::nullopt;
    std::string rest = s.substr(i);
    std::string hex;
    if (rest[0] == '$' || rest[0] == 'x' || rest[0] == 'X')
        hex = rest.substr(1);
    else if (rest.size() >= 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X'))
        hex = rest.substr(2);
    else {
        bool negative = false;
        if (rest[0] == '+' || rest[0] == '-') {
            negative = rest[0] == '-';
            rest.erase(0, 1);
        }
        if (rest.empty() || rest.find_first_not_of("0123456789") != std::string::npos)
            return std::nullopt;
        rest.erase(0, std::min(rest.find_first_not_of('0'), rest.size() - 1));
        if (rest.size() > 10)
            return std::nullopt;
        const long long magnitude = std::stoll(rest);
        const long long value = negative ? -magnitude : magnitude;
        if (value < INT32_MIN || value > INT32_MAX)
            return std::nullopt;
        return std::int32_t(value);
    }
    if (hex.empty() || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        return std::nullopt;
    hex.erase(0, std::min(hex.find_first_not_of('0'), hex.size() - 1));
    if (hex.size() > 8)
        return std::nullopt;
    return std::int32_t(std::uint32_t(std::stoull(hex, nullptr, 16)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::optional<std::int32_t> got;
    try {
        got = vellisk::parse_int(text);
    } catch (const vellisk::EConvertError& error) {
        // what() is a C string: a NUL in the text ends the message there.
        const std::string message = "'" + text + "' is not a valid integer value";
        if (error.what() != message.substr(0, message.find('\0')))
            __builtin_trap();
    }
    if (got != oracle(text))
        __builtin_trap();
    return 0;
}
