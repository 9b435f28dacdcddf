// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/marking_answer.h"

#include "cli/answer_text.h"

namespace vellisk::cli {

namespace {

// Words the readings of an SMD marking, and of a band code taken from both ends, as text or as
// JSON. The text side joins phrases from scheme_words, reading_text and likely_text. The JSON side
// is pieced together by hand: reading_json leaves its object open, and both_ends_json adds the
// last keys and the closing braces.
std::string_view scheme_words(MarkingScheme scheme)
{
    switch (scheme) {
    case MarkingScheme::three_digit: return "3-digit code";
    case MarkingScheme::four_digit: return "4-digit code";
    case MarkingScheme::r_point: return "R as the decimal point";
    case MarkingScheme::eia96: return "EIA-96 code";
    case MarkingScheme::jumper: return "jumper";
    }
    return {};
}

std::string reading_text(const MarkingReading& reading)
{
    // Without a tolerance the scheme follows the value bare; with one it stands in brackets.
    if (!reading.tolerance_percent)
        return ohms_text(reading.ohms) + " " + std::string(scheme_words(reading.scheme));
    return ohms_text(reading.ohms) + " ±" + plain_text(*reading.tolerance_percent) + " % ("
           + std::string(scheme_words(reading.scheme)) + ")";
}

// The JSON object without its closing brace, for keys to follow.
std::string open_object(std::string json)
{
    // Needs text that ends in exactly "}": with a line end after it, the brace would stay and the
    // keys would land outside the object.
    json.pop_back();
    return json;
}

std::string reading_json(const BandReading& reading)
{
    return open_object(decoded_json(reading.decoded)) + ", \"standard\": " + (reading.standard ? "true" : "false");
}

std::string likely_text(const BandReading& forward, const BandReading& reverse)
{
    // The words depend on where both_ends_text puts them: on the second line, "this reading" is
    // the reverse one and "the first reading" the line above. Swapped arguments would point the
    // user to the wrong end.
    switch (likely_end(forward, reverse)) {
    case LikelyEnd::either: return "both are standard values: only a meter can tell which end is band 1";
    case LikelyEnd::forward: return "only the first reading is a standard value, so it is the likely one";
    case LikelyEnd::reverse: return "only this reading is a standard value, so it is the likely one";
    case LikelyEnd::neither: return "neither is a standard value";
    }
    return {};
}

} // namespace

std::string marking_text(const std::vector<MarkingReading>& readings)
{
    std::string text;
    for (const auto& reading : readings)
        text.append(text.empty() ? "" : ", or ").append(reading_text(reading));
    return text;
}

std::string marking_json(std::string_view code, const std::vector<MarkingReading>& readings)
{
    std::string json = "{\"code\": " + json_string(code) + ", \"readings\": [";
    for (std::size_t i = 0; i < readings.size(); ++i) {
        const auto& reading = readings[i];
        // An absent tolerance is written as null, so each reading has the same three keys.
        // scheme_name gives the short form, "3-digit", where the text answer has the longer
        // scheme_words.
        json.append(i == 0 ? "" : ", ").append("{\"ohms\": ").append(plain_text(reading.ohms));
        json.append(", \"scheme\": \"").append(scheme_name(reading.scheme)).append("\", \"tolerance_percent\": ");
        json.append(reading.tolerance_percent ? plain_text(*reading.tolerance_percent) : "null").append("}");
    }
    return json + "]}";
}

std::string both_ends_text(const BothEnds& answer)
{
    std::string text = decoded_text(answer.forward.decoded);
    // No reading from the other end: the answer stays one line, with no remark on which end is
    // likely.
    if (!answer.reverse)
        return text;
    const Decoded& reverse = answer.reverse->decoded;
    text += "\nread from the other end: " + ohms_text(reverse.ohms) + " ±" + plain_text(reverse.tolerance_percent)
            + " %";
    if (reverse.tcr_ppm_per_kelvin)
        text += ", " + std::to_string(*reverse.tcr_ppm_per_kelvin) + " ppm/K";
    return text + "; " + likely_text(answer.forward, *answer.reverse);
}

std::string both_ends_json(const BothEnds& answer)
{
    // The reverse object closes with its own "}" and the outer one with the last; null needs only
    // the outer brace.
    return reading_json(answer.forward) + ", \"reverse\": "
           + (answer.reverse ? reading_json(*answer.reverse) + "}" : std::string("null")) + "}";
}

} // namespace vellisk::cli
