// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/answer_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace vellisk::cli {

namespace {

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
    for (Colour colour : *bands)
        text.append(text.size() == 1 ? "\"" : ", \"").append(colour_name(colour)).append("\"");
    return text + "]";
}

// The shortest text that reads back as the same double.
std::string number_json(double value)
{
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

// The length of the UTF-8 sequence at the start of `text`, or 0 when it is not one.
std::size_t utf8_length(std::string_view text)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                       : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
    if (length == 0 || length > text.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i)
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
    // Overlong forms, surrogates and code points past U+10FFFF.
    if ((lead == 0xE0 && byte(1) < 0xA0) || (lead == 0xED && byte(1) > 0x9F) || (lead == 0xF0 && byte(1) < 0x90)
        || (lead == 0xF4 && byte(1) > 0x8F))
        return 0;
    return length;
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
    return "{\"ohms\": " + plain_text(answer.ohms) + ", \"tolerance_percent\": "
           + plain_text(answer.tolerance_percent) + ", \"min_ohms\": " + plain_text(answer.min_ohms)
           + ", \"max_ohms\": " + plain_text(answer.max_ohms) + ", \"tcr_ppm_per_kelvin\": "
           + (answer.tcr_ppm_per_kelvin ? std::to_string(*answer.tcr_ppm_per_kelvin) : "null") + "}";
}

std::string encoded_text(const Encoded& answer)
{
    return "4 bands: " + bands_text(answer.bands4) + "; 5 bands: " + bands_text(answer.bands5);
}

std::string encoded_json(const Encoded& answer)
{
    return "{\"ohms\": " + plain_text(answer.ohms) + ", \"bands4\": " + bands_json(answer.bands4)
           + ", \"bands5\": " + bands_json(answer.bands5) + "}";
}

std::string nearest_text(ESeries series, const Nearest& answer)
{
    // to_chars, not printf: the locale's decimal comma must not reach the text.
    char deviation[32] = "+";
    const double rounded = std::round(answer.deviation_percent * 100) / 100;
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
        if (length == 0) {
            json += "\uFFFD";
            text.remove_prefix(1);
            continue;
        }
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", unsigned(c));
            json += escaped;
        } else {
            json.append(text.substr(0, length));
        }
        text.remove_prefix(length);
    }
    return json + "\"";
}

} // namespace vellisk::cli
