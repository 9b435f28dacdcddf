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

namespace {

// A code one band short of its count (3 colours of 4, 4 of 5) lacks its
// tolerance band: said in words, so that no one copies it as a whole code
// that decode would read otherwise. A jumper's one black band needs none.
std::string code_text(const std::optional<code::Bands>& bands, std::size_t count)
{
    const std::string text = bands_text(bands);
    return bands && bands->size() + 1 == count ? text + " + tolerance band" : text;
}

} // namespace

std::string encoded_text(const code::Encoded& answer)
{
    std::string smd;
    for (const auto& marking : answer.smd)
        smd.append(smd.empty() ? "" : ", ").append(marking);
    return "4 bands: " + code_text(answer.bands4, 4) + "; 5 bands: " + code_text(answer.bands5, 5)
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
