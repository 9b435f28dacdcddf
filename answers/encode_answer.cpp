// SPDX-License-Identifier: GPL-3.0-or-later
#include "answers/encode_answer.h"

#include "answers/json.h"

namespace vellisk::answers {

std::string bands_text(const std::optional<code::Bands>& bands)
{
    if (!bands)
        return "none";
    std::string text;
    for (code::Colour colour : *bands)
        text.append(text.empty() ? "" : " ").append(colour_name(colour));
    return text;
}

std::string bands_json(const std::optional<code::Bands>& bands)
{
    if (!bands)
        return json::null();
    json::Array colours;
    for (code::Colour colour : *bands)
        colours.add(json::string(colour_name(colour)));
    return colours.text();
}

std::string encoded_text(const code::Encoded& answer)
{
    std::string smd;
    for (const auto& marking : answer.smd)
        smd.append(smd.empty() ? "" : ", ").append(marking);
    return "4 bands: " + bands_text(answer.bands4) + "; 5 bands: " + bands_text(answer.bands5)
           + "; SMD: " + (smd.empty() ? "none" : smd);
}

std::string encoded_json(const code::Encoded& answer)
{
    json::Array smd;
    for (const auto& marking : answer.smd)
        smd.add(json::string(marking));
    return json::Object()
        .add("ohms", json::exact(answer.ohms))
        .add("bands4", bands_json(answer.bands4))
        .add("bands5", bands_json(answer.bands5))
        .add("smd", smd.text())
        .text();
}

} // namespace vellisk::answers
