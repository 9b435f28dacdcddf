// SPDX-License-Identifier: GPL-3.0-or-later
// Any text as a command-line value: a refusal or an exact value, never a
// crash. A value reads back from its plain text; its codes give it back; its
// standard neighbours surround it; and a line of bands decodes or is refused.
#include <cstdint>
#include <string>
#include <vector>

#include "answers/decode_answer.h"
#include "answers/encode_answer.h"
#include "answers/json.h"
#include "answers/nearest_answer.h"
#include "resistor_code/numbers/value_text.h"
#include "support/words.h"

namespace {

using namespace vellisk::answers;
using namespace vellisk::code;

Decimal from_bands(const Bands& bands)
{
    if (bands.size() == 1)
        return {};
    std::uint64_t digits = 0;
    for (std::size_t i = 0; i + 1 < bands.size(); ++i)
        digits = digits * 10 + std::uint64_t(*digit_of(bands[i]));
    return make_decimal(digits, *multiplier_power(bands.back()));
}

bool below_or_equal(Decimal a, Decimal b) { return to_double(a) <= to_double(b) * (1 + 1e-12); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    json::string(text);

    const std::vector<std::string_view> words = vellisk::testing::words(text);
    const auto decode_outcome = decode(words);
    if (const auto* decoded = std::get_if<Decoded>(&decode_outcome)) {
        if (!below_or_equal(decoded->min_ohms, decoded->ohms) || !below_or_equal(decoded->ohms, decoded->max_ohms))
            __builtin_trap();
        decoded_text(*decoded);
    }

    const auto parsed = parse_value(text);
    const auto* value = std::get_if<Decimal>(&parsed);
    if (!value)
        return 0;
    // A value written with a prefix can take more characters in plain text than a value may have.
    const std::string plain = plain_text(*value);
    if (plain.size() <= max_value_length && std::get<Decimal>(parse_value(plain)) != *value)
        __builtin_trap();

    const auto encode_outcome = encode(*value, std::nullopt);
    if (const auto* encoded = std::get_if<Encoded>(&encode_outcome)) {
        for (const auto& bands : {encoded->bands4, encoded->bands5})
            if (bands && from_bands(*bands) != *value)
                __builtin_trap();
        encoded_json(*encoded);
    }
    for (ESeries series : all_series) {
        const auto nearest_outcome = nearest(series, *value);
        const auto* answer = std::get_if<Nearest>(&nearest_outcome);
        if (!answer)
            continue;
        if (!below_or_equal(answer->below, *value) || !below_or_equal(*value, answer->above)
            || (answer->nearest != answer->below && answer->nearest != answer->above))
            __builtin_trap();
        nearest_text(series, *answer);
    }
    return 0;
}
