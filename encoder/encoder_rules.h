// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/separators.h"
#include "model/tcolor.h"

// What the value-to-colour panel computes from its value box each tick. No Qt
// here: the panel reads its controls, asks these rules, and writes back.
namespace vellisk {

// Entries 0-9 paint the digits 0-9, 10 is gold, 11 silver, and 12 the body
// colour, which makes a band vanish into the resistor.
inline constexpr int vtoc_colour_count = 13;
inline constexpr int vtoc_blank_entry = 12;
using VtocColours = std::array<TColor, vtoc_colour_count>;

// Where a tick ended.
enum class TickEnd {
    Painted,        // a plain whole number: its abbreviation, digits and multipliers
    Blank,          // nothing to show: both texts emptied, every digit and multiplier band blanked
    TooLarge,       // the value box emptied, the too-large message shown, then as Blank
    NotWholeNumber, // whatever came before stays, then the value box is emptied
};

// One of the value's first three characters as the tick read it: what its
// label shows (empty past the end of the text), and the colour entry its bands
// take, absent when the character is no digit. A missing character paints as 0.
struct DigitReading {
    std::string text;
    std::optional<int> entry;
    friend bool operator==(const DigitReading&, const DigitReading&) = default;
};

// The colour entries of the 4-band and the 5-band multiplier for a value text:
// the text's length chooses them, not its value.
struct MultiplierEntries {
    int four_band;
    int five_band;
    friend bool operator==(const MultiplierEntries&, const MultiplierEntries&) = default;
};

// What one tick computed, in the order the panel shows it: the abbreviation,
// then each digit's text and bands, then the multipliers. A field is absent
// when the tick stopped before it. Colour entries are all below
// vtoc_colour_count.
struct EncoderTick {
    TickEnd end = TickEnd::Painted;
    std::optional<std::string> abbreviation;
    std::vector<DigitReading> digits; // the first, second, third, as far as the tick got
    std::optional<MultiplierEntries> multipliers;
    friend bool operator==(const EncoderTick&, const EncoderTick&) = default;
};

// At or above this the value box is not merely wiped: the user is told why.
// It is a decimal limit, well past what a 32-bit integer holds.
inline constexpr long double too_large_limit = 9999999999.0L;
inline constexpr std::string_view too_large_message = "Cant Handle Such a Large Resistor! Blame Small Integers!";

// One tick over the value box's text. The decimal separator decides what
// reads as a number at all.
EncoderTick encoder_tick(std::string_view value_text, Separators separators = current_separators());

// a / divisor rounded to the nearest single-precision value, ties to even,
// exactly as one rounding of the true quotient would.
float single_precision_quotient(std::int32_t a, std::int32_t divisor);

// "4 Kilo Ohms": whole units only, each number rounded to single precision first.
std::string abbreviated_value(std::int32_t a);

MultiplierEntries multiplier_entries(std::string_view value_text);

// The colour entry that paints both tolerance bands for the tolerance list's
// text: a swatch's row, or the body's entry when there is no band; none when
// the text is not exactly an item.
std::optional<int> tolerance_entry(std::string_view list_text);

} // namespace vellisk
