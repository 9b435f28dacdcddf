// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/answer_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "resistor_code/numbers/utf8.h"

namespace vellisk::cli {

namespace {

// Builds each answer twice over, as a line to read and as a JSON object, by joining pieces of
// text. The public functions take finished answers and lean on the small helpers here for bands,
// lists and numbers. What an answer lacks is still accounted for: bands that do not fit read
// "none" in text and null in JSON. Text that may hold arbitrary bytes goes through json_string,
// while fixed names are quoted directly. Nothing is kept between calls.
std::string bands_text(const std::optional<Bands>& bands)
{
    if (!bands)
        return "none";
    std::string text;
    for (Colour colour : *bands)
        text.append(text.empty() ? "" : " ").append(colour_name(colour));
    return text;
}

std::string bands_json(const std::optional<Bands>& bands)
{
    if (!bands)
        return "null";
    std::string text = "[";
    // A size of 1 means only the bracket is there, so the first name gets no comma. Names are
    // quoted without escaping, so a colour name must never hold a quote or a backslash.
    for (Colour colour : *bands)
        text.append(text.size() == 1 ? "\"" : ", \"").append(colour_name(colour)).append("\"");
    return text + "]";
}

std::string strings_json(const std::vector<std::string>& words)
{
    std::string text = "[";
    for (const auto& word : words)
        text.append(text.size() == 1 ? "" : ", ").append(json_string(word));
    return text + "]";
}

// The shortest text that reads back as the same double.
std::string number_json(double value)
{
    // The shortest form of a double takes at most 24 characters, so 32 always suffice and the
    // error code needs no check. The value must be finite, as JSON has no number for infinity or
    // NaN.
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

// Lies beyond every code point. Zero could not serve, because NUL is itself a control character.
constexpr unsigned no_control = ~0u;

// The code point of a C0 or C1 control character or DEL, or no_control.
unsigned control_code(std::string_view character)
{
    // Unsigned first: where char is signed, bytes from 0x80 up would be negative and pass the test
    // for less than 0x20.
    const auto lead = static_cast<unsigned char>(character[0]);
    if (lead < 0x20 || lead == 0x7f)
        return lead;
    // UTF-8 writes U+0080 to U+009F as C2 80 to C2 9F, so the second byte is the code point
    // itself: C2 85 gives 0x85, while C2 B5 (µ) is left alone. The caller passes a whole
    // character, so a second byte exists after C2.
    if (lead == 0xC2 && static_cast<unsigned char>(character[1]) <= 0x9F)
        return static_cast<unsigned char>(character[1]);
    return no_control;
}

} // namespace

std::string decoded_text(const Decoded& answer)
{
    std::string text = ohms_text(answer.ohms) + " ±" + plain_text(answer.tolerance_percent) + " % ("
                       + ohms_text(answer.min_ohms) + " … " + ohms_text(answer.max_ohms) + ")";
    if (answer.tcr_ppm_per_kelvin)
        text += ", " + std::to_string(*answer.tcr_ppm_per_kelvin) + " ppm/K";
    return text;
}

std::string decoded_json(const Decoded& answer)
{
    // The tcr key is always written, null when unknown, so readers find the same keys in every
    // object; the text form leaves the part out instead.
    return "{\"ohms\": " + plain_text(answer.ohms) + ", \"tolerance_percent\": "
           + plain_text(answer.tolerance_percent) + ", \"min_ohms\": " + plain_text(answer.min_ohms)
           + ", \"max_ohms\": " + plain_text(answer.max_ohms) + ", \"tcr_ppm_per_kelvin\": "
           + (answer.tcr_ppm_per_kelvin ? std::to_string(*answer.tcr_ppm_per_kelvin) : "null") + "}";
}

std::string encoded_text(const Encoded& answer)
{
    std::string smd;
    for (const auto& code : answer.smd)
        smd.append(smd.empty() ? "" : ", ").append(code);
    return "4 bands: " + bands_text(answer.bands4) + "; 5 bands: " + bands_text(answer.bands5)
           + "; SMD: " + (smd.empty() ? "none" : smd);
}

std::string encoded_json(const Encoded& answer)
{
    return "{\"ohms\": " + plain_text(answer.ohms) + ", \"bands4\": " + bands_json(answer.bands4)
           + ", \"bands5\": " + bands_json(answer.bands5) + ", \"smd\": " + strings_json(answer.smd) + "}";
}

std::string nearest_text(ESeries series, const Nearest& answer)
{
    // to_chars, not printf: the locale's decimal comma must not reach the text.
    char deviation[32] = "+";
    // Rounded before the sign is chosen, so that -0.004 becomes zero and reads +0.00, not -0.00.
    const double rounded = std::round(answer.deviation_percent * 100) / 100;
    // A negative number is written over the plus and brings its own minus; any other starts after
    // it. So 4.444 gives "+4.44" and -2.5 gives "-2.50". The end passed to to_chars is one short
    // of the array, which keeps room for the closing NUL.
    char* const start = rounded < 0 ? deviation : deviation + 1;
    *std::to_chars(start, deviation + sizeof deviation - 1, rounded == 0 ? 0.0 : rounded, std::chars_format::fixed, 2)
         .ptr = '\0';
    std::string text = ohms_text(answer.ohms);
    text.append(" in ").append(series_name(series)).append(": nearest ").append(ohms_text(answer.nearest));
    text.append(" (").append(deviation).append(" %), below ").append(ohms_text(answer.below));
    text.append(", above ").append(ohms_text(answer.above));
    return text;
}

std::string nearest_json(ESeries series, const Nearest& answer)
{
    // The deviation keeps its full precision here; only the text form rounds it to hundredths.
    return "{\"ohms\": " + plain_text(answer.ohms) + ", \"series\": \"" + std::string(series_name(series))
           + "\", \"below\": " + plain_text(answer.below) + ", \"above\": " + plain_text(answer.above)
           + ", \"nearest\": " + plain_text(answer.nearest)
           + ", \"deviation_percent\": " + number_json(answer.deviation_percent) + "}";
}

std::string error_json(std::string_view input, std::string_view message)
{
    return "{\"input\": " + json_string(input) + ", \"error\": " + json_string(message) + "}";
}

std::string json_string(std::string_view text)
{
    std::string json = "\"";
    while (!text.empty()) {
        const char c = text.front();
        const std::size_t length = utf8_length(text);
        // No whole character starts here: one byte is replaced and reading resumes at the next, so
        // a broken sequence can yield several U+FFFD but never swallows the good text after it.
        if (length == 0) {
            json += "\uFFFD";
            text.remove_prefix(1);
            continue;
        }
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (const unsigned control = control_code(text.substr(0, length)); control != no_control) {
            // Escaped, DEL and C1 too: a terminal showing the line must not obey them.
            constexpr char hex[] = "0123456789abcdef";
            json += "\\u00";
            json += hex[(control >> 4) & 0xF];
            json += hex[control & 0xF];
        } else {
            json.append(text.substr(0, length));
        }
        text.remove_prefix(length);
    }
    return json + "\"";
}

} // namespace vellisk::cli
