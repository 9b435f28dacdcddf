#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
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

// The panel's working state, carried between its handlers and its ticks.
struct EncoderState {
    VtocColours vtoc_colours{};
    std::string vtoc_dig1; // the value's first three characters as the last tick read them
    std::string vtoc_dig2;
    std::string vtoc_dig3;
    std::string vtoc_saved; // the value box as the last lookup found it
    std::int32_t vtoc_len = 0;
};

// The controls a tick writes to.
enum class EncoderText { VtoC_txt, vtocAbbv, Vtoc_dlbl1, Vtoc_dlbl2, Vtoc_dlbl3 };
enum class EncoderBand { Sp4Bnd1, Sp4Bnd2, Sp4Bnd3, Sp5Bnd1, Sp5Bnd2, Sp5Bnd3, Sp5Bnd4 };

inline constexpr std::array<std::string_view, 5> encoder_text_names{"VtoC_txt", "vtocAbbv", "Vtoc_dlbl1",
                                                                    "Vtoc_dlbl2", "Vtoc_dlbl3"};
inline constexpr std::array<std::string_view, 7> encoder_band_names{"Sp4Bnd1", "Sp4Bnd2", "Sp4Bnd3", "Sp5Bnd1",
                                                                    "Sp5Bnd2", "Sp5Bnd3", "Sp5Bnd4"};

struct WriteText {
    EncoderText control;
    std::string text;
    friend bool operator==(const WriteText&, const WriteText&) = default;
};

struct PaintBand {
    EncoderBand band;
    TColor colour;
    friend bool operator==(const PaintBand&, const PaintBand&) = default;
};

// A modal message; ticks keep running while it shows.
struct ShowMessage {
    std::string text;
    friend bool operator==(const ShowMessage&, const ShowMessage&) = default;
};

using TickEffect = std::variant<WriteText, PaintBand, ShowMessage>;

inline constexpr std::string_view too_large_message = "Cant Handle Such a Large Resistor! Blame Small Integers!";

// One tick: the effects to apply, in order, for the value box's text. A text
// that stops being a plain whole number partway ends the effects with the
// value box emptied; whatever came before it stays. The digit texts of
// `state` follow what the tick read, and its colour table becomes `swatches`
// (the twelve legend swatches, then the body). The decimal separator decides
// what reads as a number at all.
std::vector<TickEffect> encoder_tick(EncoderState& state, const VtocColours& swatches, std::string_view value_text,
                                     Separators separators = current_separators());

// a / divisor rounded once to the nearest single-precision value, ties to
// even. Exact: the quotient is never rounded to another precision first.
float single_precision_quotient(std::int32_t a, std::int32_t divisor);

// "4 Kilo Ohms": whole units only, each number rounded to single precision first.
std::string abbreviated_value(std::int32_t a);

// The colour entries of the 4-band and the 5-band multiplier for a value text:
// the text's length chooses them, not its value.
struct MultiplierEntries {
    int four_band;
    int five_band;
    friend bool operator==(const MultiplierEntries&, const MultiplierEntries&) = default;
};
MultiplierEntries multiplier_entries(std::string_view value_text);

// The shape whose brush paints both tolerance bands for the tolerance list's
// text ("brown", "spBG", ...); none when the text is not exactly an item.
std::optional<std::string_view> tolerance_source(std::string_view list_text);

} // namespace vellisk
