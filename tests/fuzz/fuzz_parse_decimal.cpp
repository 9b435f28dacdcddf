// SPDX-License-Identifier: GPL-3.0-or-later
// parse_decimal accepts exactly its grammar (spaces, sign, digits with at most
// one decimal separator, an optional exponent), under both separator styles,
// and what it reads agrees with the C library's reading of the same number.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <regex>
#include <string>

#include "model/number_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    // The first byte picks the separators; the rest is the text.
    const vellisk::Separators separators = data[0] & 1 ? vellisk::Separators{',', '.'} : vellisk::Separators{'.', ','};
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    static const std::regex dot(R"( *[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)? *)");
    static const std::regex comma(R"( *[+-]?(\d+,?\d*|,\d+)([eE][+-]?\d+)? *)");
    const bool grammatical = std::regex_match(text, separators.decimal == '.' ? dot : comma);

    long double value = 0;
    bool accepted = true;
    try {
        value = vellisk::parse_decimal(text, separators);
    } catch (const vellisk::EConvertError&) {
        accepted = false;
    }
    if (accepted && !grammatical)
        __builtin_trap();
    if (!grammatical)
        return 0;

    std::string c_text = text;
    for (char& c : c_text)
        if (c == separators.decimal)
            c = '.';
    errno = 0;
    const long double expected = std::strtold(c_text.c_str(), nullptr);
    const bool overflow = errno == ERANGE && std::isinf(expected);
    if (accepted == overflow)
        __builtin_trap(); // refused a representable number, or took an overflowing one
    if (accepted && std::fabs(expected) >= 1e-4000L && value != expected)
        __builtin_trap();
    return 0;
}
