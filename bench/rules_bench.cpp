// SPDX-License-Identifier: GPL-3.0-or-later
// What each timer tick and lookup costs in the rules alone, without Qt.
#include <benchmark/benchmark.h>

#include "decoder/decoder_rules.h"
#include "encoder/encoder_rules.h"
#include "encoder/nearest_value.h"
#include "model/colour_table.h"
#include "model/number_text.h"

namespace {

using namespace vellisk;

// Each benchmark hands one fixed input to one rule function and repeats the call for as long as
// the library asks. Every result goes through DoNotOptimize, without which the compiler could drop
// a call whose answer nobody uses. The benchmarks share no state, so they can run in any order or
// alone.
void decoder_tick_5_band(benchmark::State& state)
{
    // Built before the loop, so the time covers the tick and not the making of its input.
    const DecoderState picks{4, 7, 2, 1e4};
    for (auto _ : state)
        benchmark::DoNotOptimize(decoder_tick(picks, true));
}
BENCHMARK(decoder_tick_5_band);

void encoder_tick_10_digits(benchmark::State& state)
{
    // Ten digits, the largest value of a signed 32-bit integer.
    for (auto _ : state)
        benchmark::DoNotOptimize(encoder_tick("2147483647"));
}
BENCHMARK(encoder_tick_10_digits);

void nearest_e12(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(nearest_value("4500", Series::E12));
}
BENCHMARK(nearest_e12);

void nearest_e24(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(nearest_value("999999999", Series::E24));
}
BENCHMARK(nearest_e24);

void parse_int_decimal(benchmark::State& state)
{
    // The smallest signed 32-bit integer, with leading spaces and a sign to get past before its
    // ten digits.
    for (auto _ : state)
        benchmark::DoNotOptimize(parse_int("  -2147483648"));
}
BENCHMARK(parse_int_decimal);

void parse_decimal_exponent(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(parse_decimal(" 9999999999.5e-3 "));
}
BENCHMARK(parse_decimal_exponent);

void decimal_to_text_fraction(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(decimal_to_text(4.7L));
}
BENCHMARK(decimal_to_text_fraction);

void format_two_decimals(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(format_text("%1n", {999000000000.0L}));
}
BENCHMARK(format_two_decimals);

} // namespace
