// SPDX-License-Identifier: GPL-3.0-or-later
// The nearest standard value of any text: a conversion error or a result, never
// a crash; a result keeps the typed length's scale, and from ten characters on
// it is the text itself.
#include <cstdint>
#include <string>

#include "encoder/nearest_value.h"
#include "model/number_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace vellisk;
    if (size == 0)
        return 0;
    const Series series = data[0] & 1 ? Series::E24 : Series::E12;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    if (text.empty())
        return 0;

    std::string result;
    try {
        result = nearest_value(text, series);
    } catch (const EConvertError&) {
        return 0;
    }
    if (text.size() >= 10) {
        if (result != text)
            __builtin_trap();
        return 0;
    }
    if (result.empty() || result.find_first_not_of("0123456789") != std::string::npos)
        __builtin_trap();
    // "1000" carries one digit more than its figure; lengths 1 and 2 are cut to fit.
    if (result.size() != text.size() && result.size() != text.size() + 1)
        __builtin_trap();
    return 0;
}
