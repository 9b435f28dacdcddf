// SPDX-License-Identifier: GPL-3.0-or-later
// What one answer of each command costs in the rules alone, text included.
#include <benchmark/benchmark.h>

#include "cli/answer_text.h"
#include "resistor_code/value_text.h"

namespace {

using namespace vellisk::cli;

void encode_line_json(benchmark::State& state)
{
    for (auto _ : state) {
        const auto value = parse_value("4.7 kΩ");
        benchmark::DoNotOptimize(encoded_json(std::get<Encoded>(encode(std::get<Decimal>(value), Decimal{5, 0}))));
    }
}
BENCHMARK(encode_line_json);

void decode_six_bands_text(benchmark::State& state)
{
    const std::vector<std::string_view> bands{"red", "red", "red", "black", "grey", "green"};
    for (auto _ : state)
        benchmark::DoNotOptimize(decoded_text(std::get<Decoded>(decode(bands))));
}
BENCHMARK(decode_six_bands_text);

void nearest_e192_text(benchmark::State& state)
{
    for (auto _ : state) {
        const auto value = std::get<Decimal>(parse_value("9.876543k"));
        benchmark::DoNotOptimize(nearest_text(ESeries::E192, std::get<Nearest>(nearest(ESeries::E192, value))));
    }
}
BENCHMARK(nearest_e192_text);

void parse_letter_code(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(parse_value("0R47 ohms"));
}
BENCHMARK(parse_letter_code);

} // namespace
