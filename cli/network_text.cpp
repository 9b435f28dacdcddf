// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/network_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <tuple>

namespace vellisk::cli {

namespace {

// The shortest text that reads back as the same double; null for none.
std::string number_json(std::optional<double> value)
{
    // JSON has no way to write an infinity or a NaN, so they become null too.
    if (!value || !std::isfinite(*value))
        return "null";
    // The shortest form of a double takes at most 24 characters. to_chars writes no '\0', so the
    // returned end sets the length.
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, *value).ptr);
}

// Six significant digits, no exponent: "0.319728", "1.59864".
std::string six_digits(double value)
{
    // Zero has no logarithm: log10 gives minus infinity, which must not reach the conversion to
    // int.
    if (value == 0 || !std::isfinite(value))
        return "0";
    // 0.319728 has a floored logarithm of -1 and gets 6 decimals; 340.136 has 2 and gets 3. From a
    // million up the clamp gives 0 decimals, and all integer digits are kept.
    const int decimals = std::clamp(5 - int(std::floor(std::log10(std::fabs(value)))), 0, 30);
    char text[64];
    std::string written(text, std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals).ptr);
    // Zeros are trimmed only after a decimal point: "4700.00" becomes "4700", but a whole number
    // such as "1000000" must keep its own.
    if (written.find('.') != std::string::npos) {
        written.erase(written.find_last_not_of('0') + 1);
        if (written.back() == '.')
            written.pop_back();
    }
    return written;
}

// With an SI prefix that leaves one to three integer digits: "340.136 µA", "1.59864 V".
std::string si_text(double value, const char* unit)
{
    static constexpr const char* prefixes[] = {"p", "n", "µ", "m", "", "k", "M", "G"};
    int group = 0;
    // 0.000340136 has a logarithm of about -3.47; a third of that, floored, is -2, which picks "µ"
    // and leaves 340.136. The clamp keeps group + 4 within the eight prefixes, and zero or a
    // negative value gets none.
    if (value > 0 && std::isfinite(value))
        group = std::clamp(int(std::floor(std::log10(value) / 3)), -4, 3);
    return six_digits(value / std::pow(1000.0, group)) + " " + prefixes[group + 4] + unit;
}

std::string parts_word(std::size_t n) { return std::to_string(n) + (n == 1 ? " part" : " parts"); }

std::string error_text(double percent, bool exact) { return exact ? "exact" : percent_text(percent) + " %"; }

} // namespace

std::string percent_text(double percent)
{
    int decimals = 2;
    // Keeps two significant digits of a small error: 0.00012 has a floored logarithm of -4, so 5
    // decimals, "+0.00012".
    if (percent != 0 && std::fabs(percent) < 0.01)
        decimals = std::min(1 - int(std::floor(std::log10(std::fabs(percent)))), 20);
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(percent * scale) / scale;
    char text[64] = "+";
    // A negative number is written over the "+", as to_chars brings its own minus sign. The sign
    // is taken after rounding, and a rounded -0.0 is replaced by 0.0 below, or it would come out
    // as "+-0".
    char* const start = rounded < 0 ? text : text + 1;
    *std::to_chars(start, text + sizeof text - 1, rounded == 0 ? 0.0 : rounded, std::chars_format::fixed, decimals).ptr
        = '\0';
    return text;
}

std::string combine_text(const PartsBin& bin, const CombineAnswer& answer)
{
    std::string text;
    std::optional<std::size_t> exact_at;
    for (std::size_t n = 1; n <= std::size_t(answer.max_parts); ++n) {
        text += (text.empty() ? "" : "\n") + parts_word(n) + ": ";
        if (exact_at) {
            text += parts_word(*exact_at) + (*exact_at == 1 ? " is" : " are") + " already exact";
            continue;
        }
        // best[n - 1] belongs to n parts. A list shorter than max_parts and an empty entry mean
        // the same here.
        const auto& best = n <= answer.best.size() ? answer.best[n - 1] : std::nullopt;
        if (!best) {
            text += "the stock holds fewer parts";
            continue;
        }
        // When all parts are off by the same fraction, a series or parallel network is off by that
        // fraction too, so scaling the total gives its range: 100 Ω at 0.05 spans 95 to 105.
        const double t = answer.tolerance;
        text += network_text(best->network, bin) + " = " + rounded_ohms_text(best->ohms) + " ("
                + error_text(best->error_percent, best->exact) + "), " + rounded_ohms_text(best->ohms * (1 - t))
                + " … " + rounded_ohms_text(best->ohms * (1 + t)) + " at ±" + plain_text(answer.tolerance_percent) + " %";
        if (best->exact)
            exact_at = n;
    }
    return text;
}

std::string network_json(const Network& network, const PartsBin& bin)
{
    // A single part is an index into bin, so the network must have been built from this same bin.
    // Joins recurse and may nest: {"series": [4700, {"parallel": [4700, 4700]}]}.
    if (network.join == Network::Join::none)
        return plain_text(bin.parts[network.part].ohms);
    std::string json = network.join == Network::Join::series ? "{\"series\": [" : "{\"parallel\": [";
    for (std::size_t i = 0; i < network.operands.size(); ++i)
        json += (i == 0 ? "" : ", ") + network_json(network.operands[i], bin);
    return json + "]}";
}

std::string combine_json(const PartsBin& bin, const CombineAnswer& answer)
{
    std::string json = "{\"target\": " + plain_text(answer.target) + ", \"best\": [";
    bool first = true;
    for (std::size_t n = 1; n <= answer.best.size(); ++n) {
        const auto& best = answer.best[n - 1];
        // Ends the list at the first count without a network, so the entries run from 1 part
        // upwards with no gap.
        if (!best)
            break;
        const double t = answer.tolerance;
        json += std::string(first ? "" : ", ") + "{\"parts\": " + std::to_string(n)
                + ", \"network\": " + network_json(best->network, bin) + ", \"ohms\": " + number_json(best->ohms)
                + ", \"error_percent\": " + number_json(best->error_percent)
                + ", \"min_ohms\": " + number_json(best->ohms * (1 - t))
                + ", \"max_ohms\": " + number_json(best->ohms * (1 + t)) + "}";
        first = false;
        if (best->exact)
            break;
    }
    return json + "]}";
}

namespace {

// What a divider gives: its range, and the output and current where the voltages say.
struct DividerFigures {
    double min_ratio, max_ratio;
    // Set all four together or not at all; divider_text tests vout alone before it reads the
    // others.
    std::optional<double> vout, vout_min, vout_max, current;
};

DividerFigures figures_of(const Divider& d, const DividerAnswer& answer)
{
    DividerFigures f{};
    std::tie(f.min_ratio, f.max_ratio) = ratio_range(d.r1_ohms, d.r2_ohms, answer.tolerance);
    // The input voltage goes first: if both were given, the reference would be ignored.
    if (answer.input) {
        f.vout = *answer.input * d.ratio;
        f.vout_min = *answer.input * f.min_ratio;
        f.vout_max = *answer.input * f.max_ratio;
        // The same current runs through both resistors: 5 V over 10 kΩ + 4.7 kΩ is 340.136 µA, and
        // the ratio 0.319728 gives 1.59864 V.
        f.current = *answer.input / (d.r1_ohms + d.r2_ohms);
    } else if (answer.reference) {
        // A regulator holds its feedback pin at the reference: Vout = Vref / ratio.
        f.vout = *answer.reference / d.ratio;
        // The ratio divides here, so its largest value gives the lowest output and the limits
        // change places.
        f.vout_min = *answer.reference / f.max_ratio;
        f.vout_max = *answer.reference / f.min_ratio;
        // The reference voltage stands across R2 alone, so R1 has no part in the current.
        f.current = *answer.reference / d.r2_ohms;
    }
    return f;
}

std::vector<std::pair<std::size_t, const Divider*>> dividers_of(const DividerAnswer& answer)
{
    // The pointers lead into answer, which must outlive the list. Either divider may be missing,
    // so the part count travels with each.
    std::vector<std::pair<std::size_t, const Divider*>> all;
    if (answer.best.two_parts)
        all.push_back({2, &*answer.best.two_parts});
    if (answer.best.three_parts)
        all.push_back({3, &*answer.best.three_parts});
    return all;
}

} // namespace

std::string divider_text(const PartsBin& bin, const DividerAnswer& answer)
{
    std::string text;
    for (const auto& [parts, d] : dividers_of(answer)) {
        const DividerFigures f = figures_of(*d, answer);
        text += (text.empty() ? "" : "\n") + parts_word(parts) + ": R1 " + network_text(d->r1, bin) + ", R2 "
                + network_text(d->r2, bin) + ": ratio " + six_digits(d->ratio) + " ("
                + error_text(d->error_percent, d->exact) + "), " + six_digits(f.min_ratio) + " … "
                + six_digits(f.max_ratio) + " at ±" + plain_text(answer.tolerance_percent) + " %";
        // With neither voltage given, the line ends after the ratio's range.
        if (f.vout)
            text += "; Vout " + si_text(*f.vout, "V") + " (" + si_text(*f.vout_min, "V") + " … "
                    + si_text(*f.vout_max, "V") + "); " + si_text(*f.current, "A");
    }
    return text;
}

std::string divider_json(const PartsBin& bin, const DividerAnswer& answer)
{
    std::string json = "{\"ratio\": " + number_json(answer.wanted) + ", \"best\": [";
    bool first = true;
    for (const auto& [parts, d] : dividers_of(answer)) {
        const DividerFigures f = figures_of(*d, answer);
        // Unlike the text answer, the voltage and current keys are written even with no voltage
        // given, as null. r1 and r2 are a number or a nested network, as network_json writes them.
        json += std::string(first ? "" : ", ") + "{\"parts\": " + std::to_string(parts)
                + ", \"r1\": " + network_json(d->r1, bin) + ", \"r2\": " + network_json(d->r2, bin)
                + ", \"ratio\": " + number_json(d->ratio) + ", \"error_percent\": " + number_json(d->error_percent)
                + ", \"min_ratio\": " + number_json(f.min_ratio) + ", \"max_ratio\": " + number_json(f.max_ratio)
                + ", \"vout\": " + number_json(f.vout) + ", \"vout_min\": " + number_json(f.vout_min)
                + ", \"vout_max\": " + number_json(f.vout_max) + ", \"current_amps\": " + number_json(f.current) + "}";
        first = false;
    }
    return json + "]}";
}

} // namespace vellisk::cli
