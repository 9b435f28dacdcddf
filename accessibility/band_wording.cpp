// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility/band_wording.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>

#include "model/colour_table.h"
#include "model/window_look.h"
#include "resistor_code/numbers/ascii_text.h"

namespace vellisk {

namespace {

// UTF-8: these texts go to the desktop, not through the single-byte rules.
constexpr std::string_view times_sign = "\xC3\x97";
constexpr std::string_view plus_minus_sign = "\xC2\xB1";

// Matches the colour exactly, and the first row that has it wins. No value means a colour outside
// the table, which read_slot() goes on to interpret.
std::optional<int> row_of(TColor colour)
{
    for (int r = 0; r < colour_row_count; ++r)
        if (colour_rows[std::size_t(r)].display == colour)
            return r;
    return std::nullopt;
}

// Multipliers from 1 up are rounded, so they are expected to be whole: 1.5 would read "2". Smaller
// ones keep their shortest exact form, such as "0.01".
std::string multiplier_text(double multiplier)
{
    if (multiplier >= 1)
        return std::to_string(std::llround(multiplier));
    std::array<char, 32> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), multiplier).ptr;
    return std::string(buffer.data(), end);
}

// "5" from the item "5% - Gold".
std::string_view percent_of(const ToleranceEntry& entry) { return entry.item.substr(0, entry.item.find('%')); }

// "no band" from the item "20% - No Band".
std::string no_band_word(const ToleranceEntry& entry)
{
    // In "20% - No Band" the separator starts at 3, so the text is taken from 6. The item must
    // contain " - ".
    return code::ascii_lower(entry.item.substr(entry.item.find(" - ") + 3));
}

// The search result is dereferenced without a check, so tolerance_entries must keep an entry with
// the NoBand source.
const ToleranceEntry& no_band_entry()
{
    return *std::find_if(tolerance_entries.begin(), tolerance_entries.end(),
                         [](const ToleranceEntry& e) { return e.source == ToleranceSource::NoBand; });
}

// Null means that the row's colour stands for no tolerance. Entries that are not swatches are
// passed over, whatever their row holds.
const ToleranceEntry* tolerance_of_row(int row)
{
    for (const auto& entry : tolerance_entries)
        if (entry.source == ToleranceSource::Swatch && entry.row == row)
            return &entry;
    return nullptr;
}

std::string_view title_of(SlotRole role)
{
    switch (role) {
    case SlotRole::Band1: return "Band 1";
    case SlotRole::Band2: return "Band 2";
    case SlotRole::Band3: return "Band 3";
    case SlotRole::Multiplier: return "Multiplier";
    case SlotRole::Tolerance: return "Tolerance";
    }
    return "";
}

// The colour word and, where the slot gives it one, the meaning: shown
// ("× 100") and spoken ("times 100").
struct Reading {
    std::string colour;
    // Empty where the tooltip has nothing to add to the colour; slot_wording() then leaves the
    // spoken meaning out of the name too.
    std::string shown_meaning;
    std::string spoken_meaning;
};

std::string shown_tolerance(std::string_view percent)
{
    return std::string(plus_minus_sign) + " " + std::string(percent) + " %";
}

std::string spoken_tolerance(std::string_view percent) { return "plus or minus " + std::string(percent) + " percent"; }

Reading read_tolerance(std::string colour, std::string_view percent)
{
    return {std::move(colour), shown_tolerance(percent), spoken_tolerance(percent)};
}

// Tests the special cases before the colour table: an unchosen slot's paint is not looked at, and
// paint equal to the body counts as an absent band even if the table holds that colour.
Reading read_slot(SlotRole role, ShownSlot slot, TColor body)
{
    if (!slot.chosen)
        return {"not chosen", "", ""};
    if (slot.painted == body) {
        // A resistor without a tolerance band has the no-band tolerance.
        if (role == SlotRole::Tolerance)
            return read_tolerance("empty", percent_of(no_band_entry()));
        // Only the spoken meaning is set, so "no band" reaches the description but neither the
        // name nor the tooltip.
        return {"empty", "", "no band"};
    }
    const auto row = row_of(slot.painted);
    if (!row) {
        // The decoder paints "no band" in the end-cap colour so that it still shows.
        if (role == SlotRole::Tolerance && slot.painted == resistor_cap)
            return read_tolerance(no_band_word(no_band_entry()), percent_of(no_band_entry()));
        return {"unknown colour", "", ""};
    }
    const ColourRow& colour = colour_rows[std::size_t(*row)];
    std::string word = code::ascii_lower(colour.list_name);
    switch (role) {
    case SlotRole::Multiplier:
        return {std::move(word), std::string(times_sign) + " " + multiplier_text(colour.multiplier),
                "times " + spoken_multiplier(colour.multiplier)};
    case SlotRole::Tolerance:
        if (const ToleranceEntry* entry = tolerance_of_row(*row))
            return read_tolerance(std::move(word), percent_of(*entry));
        return {std::move(word), "", ""};
    default:
        if (colour.digit)
            return {std::move(word), std::to_string(*colour.digit), "digit " + std::to_string(*colour.digit)};
        return {std::move(word), "", ""};
    }
}

} // namespace

bool names_a_choice(SlotRole role, std::string_view list_text)
{
    switch (role) {
    case SlotRole::Multiplier: return multiplier_row_for(list_text).has_value();
    case SlotRole::Tolerance: return tolerance_index_for(list_text).has_value();
    default: return band_row_for(list_text).has_value();
    }
}

// Builds three texts from one reading. Red with multiplier 100 gives the name "Multiplier: red
// (times 100)", the tooltip "Multiplier: red (× 100)" and the description "Multiplier is red,
// times 100."
SlotWording slot_wording(SlotRole role, ShownSlot slot, TColor body)
{
    const Reading reading = read_slot(role, slot, body);
    const std::string title(title_of(role));
    SlotWording wording{title + ": " + reading.colour, title + " is " + reading.colour, title + ": " + reading.colour};
    // The name stays short: a meaning only where the tooltip shows one.
    if (!reading.shown_meaning.empty()) {
        wording.name += " (" + reading.spoken_meaning + ")";
        wording.tooltip += " (" + reading.shown_meaning + ")";
    }
    // Tested apart from the shown meaning: an empty third band is described as "Band 3 is empty,
    // no band." while its name stays "Band 3: empty".
    if (!reading.spoken_meaning.empty())
        wording.description += ", " + reading.spoken_meaning;
    wording.description += ".";
    return wording;
}

std::string code_wording(std::span<const ShownSlot> slots, TColor body)
{
    std::string text = std::to_string(slots.size()) + "-band code: ";
    // The tolerance slot is always last; the others only name their colour.
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // For the colour word alone, the role matters only with end-cap paint, which the tolerance
        // slot can read as "no band"; Band1 therefore serves for all the others.
        const SlotRole role = i + 1 == slots.size() ? SlotRole::Tolerance : SlotRole::Band1;
        if (i > 0)
            text += ", ";
        text += read_slot(role, slots[i], body).colour;
    }
    return text;
}

// colour_row indexes the table unchecked, so it must be a valid row. The tolerance part is added
// only for colours that stand for one.
SwatchWording swatch_wording(int colour_row)
{
    const ColourRow& colour = colour_rows[std::size_t(colour_row)];
    std::string start(colour.list_name);
    start += ": ";
    if (colour.digit)
        start += "digit " + std::to_string(*colour.digit) + ", ";
    start += "multiplier ";
    SwatchWording wording{start + "times " + spoken_multiplier(colour.multiplier),
                          start + std::string(times_sign) + " " + multiplier_text(colour.multiplier)};
    if (const ToleranceEntry* entry = tolerance_of_row(colour_row)) {
        wording.spoken += ", tolerance " + spoken_tolerance(percent_of(*entry));
        wording.tooltip += ", tolerance " + shown_tolerance(percent_of(*entry));
    }
    return wording;
}

std::string spoken_multiplier(double multiplier)
{
    // The early return also matters for fractions: 0.1 would round to 0 below, which every scale
    // divides, and would read "0 billion".
    if (multiplier < 1000)
        return multiplier_text(multiplier);
    // Whole thousands, millions and billions, as they are said.
    constexpr std::pair<long long, std::string_view> scales[] = {
        {1'000'000'000, "billion"}, {1'000'000, "million"}, {1'000, "thousand"}};
    const long long whole = std::llround(multiplier);
    // The largest scale comes first, so 1000000 reads "1 million" and not "1000 thousand". 10000
    // is divisible only by the last and reads "10 thousand"; 1500 fits none and stays "1500".
    for (const auto& [scale, word] : scales)
        if (whole % scale == 0)
            return std::to_string(whole / scale) + " " + std::string(word);
    return std::to_string(whole);
}

} // namespace vellisk
