// SPDX-License-Identifier: GPL-3.0-or-later
// The network and divider searches for one target each, bin included.
#include <benchmark/benchmark.h>

#include "resistor_code/numbers/value_text.h"
#include "resistor_code/search/combine.h"
#include "resistor_code/search/divider.h"

namespace {

using namespace vellisk::code;

Decimal value(const char* text) { return std::get<Decimal>(parse_value(text)); }

// Targets that no small network hits exactly, so every count is searched.
void combine(benchmark::State& state, ESeries series, const char* low, const char* high, const char* target)
{
    for (auto _ : state) {
        const PartsBin bin = std::get<PartsBin>(series_bin(series, value(low), value(high)));
        benchmark::DoNotOptimize(best_networks(bin, value(target), int(state.range(0))));
    }
}
BENCHMARK_CAPTURE(combine, E192_1_to_10M, ESeries::E192, "1", "10M", "1234.5678")->Arg(4)->Arg(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(combine, E96_1_to_10M, ESeries::E96, "1", "10M", "1234.5678")->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(combine, E48_1_to_10M, ESeries::E48, "1", "10M", "1234.5678")->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(combine, E24_1_to_10M, ESeries::E24, "1", "10M", "1234.5678")->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(combine, E192_1m_to_1T, ESeries::E192, "1m", "1T", "1234.5678")->Arg(4)->Unit(benchmark::kMillisecond);

// The same with the first 20 of each part count: what --count 20 adds.
void combine_ranked(benchmark::State& state, const char* low, const char* high)
{
    for (auto _ : state) {
        const PartsBin bin = std::get<PartsBin>(series_bin(ESeries::E192, value(low), value(high)));
        benchmark::DoNotOptimize(NetworkSearch(bin).ranked(value("1234.5678"), 4, {int(state.range(0))}));
    }
}
BENCHMARK_CAPTURE(combine_ranked, E192_1_to_10M, "1", "10M")->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond);

// A batch: 20 targets from 1 mΩ to 1 TΩ over every E192 value in that
// range, one search (its tables built once) for all of them.
void combine_batch(benchmark::State& state)
{
    const char* targets[] = {"0.1036248", "5146430000", "286166800", "1420", "0.0071", "99999", "3.3333", "47500",
                             "123456789", "0.555", "81000000000", "200000000000", "17", "680.5", "1500000", "0.00271",
                             "33333333", "440000000", "9.8765", "765432"};
    for (auto _ : state) {
        const PartsBin bin = std::get<PartsBin>(series_bin(ESeries::E192, value("1m"), value("1T")));
        NetworkSearch search(bin);
        for (const char* target : targets)
            benchmark::DoNotOptimize(search.best(value(target), 4));
    }
}
BENCHMARK(combine_batch)->Unit(benchmark::kMillisecond);

void divider(benchmark::State& state, ESeries series)
{
    for (auto _ : state) {
        const PartsBin bin = std::get<PartsBin>(series_bin(series, value("1k"), value("1M")));
        benchmark::DoNotOptimize(best_dividers(bin, quotient(value("0.8"), value("3.3"))));
    }
}
BENCHMARK_CAPTURE(divider, E192, ESeries::E192)->Unit(benchmark::kMillisecond);

// The trade-off front for a regulator's output and a total of 20 kΩ: five
// entries of each size, each one bounded nearest search.
void divider_total(benchmark::State& state)
{
    for (auto _ : state) {
        const PartsBin bin = std::get<PartsBin>(series_bin(ESeries::E192, value("1k"), value("1M")));
        DividerAim aim;
        aim.measure = DividerMeasure::output;
        aim.wanted = quotient(value("0.8"), value("3.3"));
        aim.total_ohms = fraction_of(value("20k"));
        benchmark::DoNotOptimize(DividerSearch(bin).ranked(aim, {int(state.range(0))}));
    }
}
BENCHMARK(divider_total)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(divider, E24, ESeries::E24)->Unit(benchmark::kMillisecond);

// How the search grows with the number of values: E192 over 1, 2, 3... decades.
void combine_decades(benchmark::State& state)
{
    const std::string high = "1" + std::string(std::size_t(state.range(0)), '0');
    std::size_t values = 0;
    for (auto _ : state) {
        const PartsBin bin = std::get<PartsBin>(series_bin(ESeries::E192, value("1"), value(high.c_str())));
        values = bin.parts.size();
        // A target in the middle of the range, in no series.
        benchmark::DoNotOptimize(best_networks(bin, scaled(value("3.1415926"), 1, int(state.range(0)) / 2), 4));
    }
    state.counters["values"] = double(values);
}
BENCHMARK(combine_decades)->DenseRange(1, 7)->Unit(benchmark::kMillisecond);

} // namespace
