// SPDX-License-Identifier: GPL-3.0-or-later
#include "answers/decode_answer.h"

#include "answers/json.h"

namespace vellisk::answers {

namespace {

// Puts decoded colour codes and SMD markings into words and JSON. decoded_object holds the keys
// shared by the JSON forms of a colour code: reading_object adds "standard" to them, and
// both_ends_json nests a second such object under "reverse". In the text, both_ends_lines adds a
// second line for the reverse reading and ends it with likely_text's verdict. An optional value
// that is absent becomes null in JSON and is left out of the text.
json::Object decoded_object(const code::Decoded& answer)
{
    json::Object object;
    object.add("ohms", json::exact(answer.ohms))
        .add("tolerance_percent", json::exact(answer.tolerance_percent))
        .add("min_ohms", json::exact(answer.min_ohms))
        .add("max_ohms", json::exact(answer.max_ohms))
        .add("tcr_ppm_per_kelvin",
             answer.tcr_ppm_per_kelvin ? json::integer(*answer.tcr_ppm_per_kelvin) : json::null());
    return object;
}

json::Object reading_object(const code::BandReading& reading)
{
    json::Object object = decoded_object(reading.decoded);
    object.add("standard", json::boolean(reading.standard));
    return object;
}

// The wording depends on where it is placed: it follows the reverse reading on the second line, so
// "this reading" means the reverse one and "the first reading" the line above.
std::string likely_text(const code::BandReading& forward, const code::BandReading& reverse)
{
    switch (likely_end(forward, reverse)) {
    case code::LikelyEnd::either: return "both are standard values: only a meter can tell which end is band 1";
    case code::LikelyEnd::forward: return "only the first reading is a standard value, so it is the likely one";
    case code::LikelyEnd::reverse: return "only this reading is a standard value, so it is the likely one";
    case code::LikelyEnd::neither: return "neither is a standard value";
    }
    // Reached only by a value that has no case above.
    return {};
}

// Wording for people; marking_json takes its scheme from scheme_name instead, so changing a phrase
// here leaves the JSON as it is.
std::string_view scheme_words(code::MarkingScheme scheme)
{
    switch (scheme) {
    case code::MarkingScheme::three_digit: return "3-digit code";
    case code::MarkingScheme::four_digit: return "4-digit code";
    case code::MarkingScheme::r_point: return "R as the decimal point";
    case code::MarkingScheme::eia96: return "EIA-96 code";
    case code::MarkingScheme::jumper: return "jumper";
    }
    return {};
}

std::string reading_text(const code::MarkingReading& reading)
{
    // With no tolerance to print, the scheme follows the value without brackets, as in "4.7 kΩ
    // 3-digit code".
    if (!reading.tolerance_percent)
        return ohms_text(reading.ohms) + " " + std::string(scheme_words(reading.scheme));
    return ohms_text(reading.ohms) + " ±" + plain_text(*reading.tolerance_percent) + " % ("
           + std::string(scheme_words(reading.scheme)) + ")";
}

} // namespace

std::string decoded_text(const code::Decoded& answer)
{
    std::string text = ohms_text(answer.ohms) + " ±" + plain_text(answer.tolerance_percent) + " % ("
                       + ohms_text(answer.min_ohms) + " … " + ohms_text(answer.max_ohms) + ")";
    // Tested for presence, not for zero, so a coefficient of 0 is still printed as "0 ppm/K".
    if (answer.tcr_ppm_per_kelvin)
        text += ", " + std::to_string(*answer.tcr_ppm_per_kelvin) + " ppm/K";
    return text;
}

std::string decoded_json(const code::Decoded& answer) { return decoded_object(answer).text(); }

Lines both_ends_lines(const code::BothEnds& answer)
{
    Lines lines{decoded_text(answer.forward.decoded)};
    // No reverse reading means there is nothing to weigh up, so no verdict is given either.
    if (!answer.reverse)
        return lines;
    const code::Decoded& reverse = answer.reverse->decoded;
    // The range is left out here, unlike in decoded_text: this line gives only value, tolerance
    // and any coefficient.
    std::string line = "read from the other end: " + ohms_text(reverse.ohms) + " ±" + plain_text(reverse.tolerance_percent)
                       + " %";
    if (reverse.tcr_ppm_per_kelvin)
        line += ", " + std::to_string(*reverse.tcr_ppm_per_kelvin) + " ppm/K";
    lines.push_back(line + "; " + likely_text(answer.forward, *answer.reverse));
    return lines;
}

std::string both_ends_json(const code::BothEnds& answer)
{
    // The reverse object comes from reading_object too, so it has the same keys but no "reverse"
    // of its own.
    return reading_object(answer.forward)
        .add("reverse", answer.reverse ? reading_object(*answer.reverse).text() : json::null())
        .text();
}

std::string marking_text(const std::vector<code::MarkingReading>& readings)
{
    std::string text;
    // The separator goes before each reading but the first, so one reading stands alone and an
    // empty list gives an empty string.
    for (const auto& reading : readings)
        text.append(text.empty() ? "" : ", or ").append(reading_text(reading));
    return text;
}

std::string marking_json(std::string_view marking, const std::vector<code::MarkingReading>& readings)
{
    json::Array list;
    // Readings keep the order they were given in, the same as in marking_text.
    for (const auto& reading : readings)
        list.add(json::Object()
                     .add("ohms", json::exact(reading.ohms))
                     .add("scheme", json::string(scheme_name(reading.scheme)))
                     .add("tolerance_percent",
                          reading.tolerance_percent ? json::exact(*reading.tolerance_percent) : json::null())
                     .text());
    return json::Object().add("code", json::string(marking)).add("readings", list.text()).text();
}

} // namespace vellisk::answers
