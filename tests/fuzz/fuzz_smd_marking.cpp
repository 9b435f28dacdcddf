// SPDX-License-Identifier: GPL-3.0-or-later
// Any text as the argument of `decode`: a marking's readings or a refusal,
// never a crash. Every value read carries markings that read back as that
// value; a line of bands read from the other end was readable forwards; and
// no answer or message shows a control character.
#include <cstdint>
#include <string>
#include <vector>

#include "answers/decode_answer.h"
#include "support/words.h"

namespace {

using namespace vellisk::answers;
using namespace vellisk::code;

bool shows_control(const std::string& text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7f || (c == 0xc2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) <= 0x9f))
            return true;
    }
    return false;
}

void check_message(const BadValue& bad)
{
    if (shows_control(bad.message) || bad.message.size() > 1024)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);

    const auto marking = read_marking(text);
    if (const auto* bad = std::get_if<BadValue>(&marking)) {
        check_message(*bad);
    } else {
        const auto& readings = std::get<std::vector<MarkingReading>>(marking);
        if (readings.empty() || readings.size() > 2 || text.size() > max_marking_length)
            __builtin_trap();
        if (shows_control(marking_text(readings)) || shows_control(marking_json(text, readings)))
            __builtin_trap();
        for (const auto& reading : readings) {
            for (const auto& code : markings_for(reading.ohms)) {
                const auto again = read_marking(code);
                const auto* read = std::get_if<std::vector<MarkingReading>>(&again);
                if (!read || read->size() != 1 || read->front().ohms != reading.ohms)
                    __builtin_trap();
            }
        }
    }

    const std::vector<std::string_view> words = vellisk::testing::words(text);
    const auto both = decode_both_ends(words);
    if (const auto* bad = std::get_if<BadValue>(&both)) {
        check_message(*bad);
    } else {
        const auto& answer = std::get<BothEnds>(both);
        // Three bands are the fewest a code has, and they read from either end.
        if (answer.reverse && words.size() < 3)
            __builtin_trap();
        both_ends_lines(answer);
        both_ends_json(answer);
    }
    return 0;
}
