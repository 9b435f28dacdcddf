// SPDX-License-Identifier: GPL-3.0-or-later
// What one answer of each command costs in the rules alone, text included.
#include <benchmark/benchmark.h>

#include "answers/decode_answer.h"
#include "answers/encode_answer.h"
#include "answers/nearest_answer.h"
#include "cli/command_list.h"
#include "resistor_code/numbers/value_text.h"

namespace {

using namespace vellisk::answers;
using namespace vellisk::code;
using vellisk::cli::Arguments;
using vellisk::cli::find_command;
using vellisk::cli::Streams;

// Times the path from input text to answer text for single commands, calling the rules directly
// with no process start. Each function repeats its work in the benchmark loop and is registered by
// the BENCHMARK line after it. DoNotOptimize keeps the compiler from discarding results that
// nothing else uses. Where std::get unwraps a result, a refused input throws instead of being
// timed as if it were an answer.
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
    // Built outside the loop, so the time covers decoding and wording but not making the list.
    const std::vector<std::string_view> bands{"red", "red", "red", "black", "grey", "green"};
    for (auto _ : state)
        benchmark::DoNotOptimize(decoded_text(std::get<Decoded>(decode(bands))));
}
BENCHMARK(decode_six_bands_text);

void nearest_e192_text(benchmark::State& state)
{
    for (auto _ : state) {
        // Parsing sits inside the loop on purpose of the measure: reading the typed value counts
        // towards the answer's cost.
        const auto value = std::get<Decimal>(parse_value("9.876543k"));
        benchmark::DoNotOptimize(nearest_text(ESeries::E192, std::get<Nearest>(nearest(ESeries::E192, value))));
    }
}
BENCHMARK(nearest_e192_text);

void parse_letter_code(benchmark::State& state)
{
    // The result is passed on unopened, so this figure is the parser's alone.
    for (auto _ : state)
        benchmark::DoNotOptimize(parse_value("0R47 ohms"));
}
BENCHMARK(parse_letter_code);

void decode_marking_json(benchmark::State& state)
{
    for (auto _ : state) {
        const auto readings = read_marking("10R");
        benchmark::DoNotOptimize(marking_json("10R", std::get<std::vector<MarkingReading>>(readings)));
    }
}
BENCHMARK(decode_marking_json);

void decode_both_ends_text(benchmark::State& state)
{
    const std::vector<std::string_view> bands{"brown", "black", "black", "red", "brown"};
    for (auto _ : state)
        benchmark::DoNotOptimize(both_ends_lines(std::get<BothEnds>(decode_both_ends(bands))));
}
BENCHMARK(decode_both_ends_text);

// A 10 MB argument, refused whole as a decode and as an encode, message written.
void refuse_ten_megabytes(benchmark::State& state)
{
    // 10 << 20 is 10,485,760 digits, made once so that filling the string is not timed.
    const std::string huge(10 << 20, '4');
    // The refusal is really written out, but to a sink, so terminal speed does not enter the
    // figure.
    std::FILE* null = std::fopen("/dev/null", "w");
    Arguments arguments;
    arguments.operands = {huge};
    for (auto _ : state) {
        // One iteration runs both commands, so the reported time is the sum of two refusals,
        // command lookups included.
        benchmark::DoNotOptimize(find_command("decode")->run(arguments, Streams{stdin, null, null}));
        benchmark::DoNotOptimize(find_command("encode")->run(arguments, Streams{stdin, null, null}));
    }
    std::fclose(null);
}
BENCHMARK(refuse_ten_megabytes)->Unit(benchmark::kMicrosecond);

} // namespace
