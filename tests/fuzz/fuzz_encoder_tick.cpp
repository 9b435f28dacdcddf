// One encoder tick on any text: the value box keeps only plain whole numbers
// up to 2147483647, the too-large message comes at most once and only for
// values of 9999999999 or more, and every band is painted from the table.
#include <algorithm>
#include <cstdint>
#include <string>

#include "encoder/encoder_rules.h"
#include "model/colour_table.h"
#include "model/number_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace vellisk;
    const std::string text(reinterpret_cast<const char*>(data), size);

    VtocColours swatches{};
    for (int i = 0; i < colour_row_count; ++i)
        swatches[std::size_t(i)] = colour_rows[std::size_t(i)].display;
    swatches[vtoc_blank_entry] = resistor_body;

    EncoderState state;
    const auto effects = encoder_tick(state, swatches, text, Separators{'.', ','});

    bool emptied = false;
    int messages = 0;
    for (const TickEffect& effect : effects) {
        if (const auto* write = std::get_if<WriteText>(&effect)) {
            if (write->control == EncoderText::VtoC_txt && write->text.empty())
                emptied = true;
        } else if (const auto* paint = std::get_if<PaintBand>(&effect)) {
            if (std::find(swatches.begin(), swatches.end(), paint->colour) == swatches.end())
                __builtin_trap();
        } else {
            ++messages;
        }
    }

    const bool plain_digits = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
    const bool fits = plain_digits && text.substr(std::min(text.find_first_not_of('0'), text.size())).size() <= 10
                      && std::stoll("0" + text.substr(std::min(text.find_first_not_of('0'), text.size())))
                             <= INT32_MAX;
    if (emptied == fits)
        __builtin_trap(); // kept text that is no plain whole number, or wiped one that is

    if (messages > 1)
        __builtin_trap();
    if (messages == 1) {
        long double value = 0;
        try {
            value = parse_decimal(text, Separators{'.', ','});
        } catch (const EConvertError&) {
            __builtin_trap();
        }
        if (value < 9999999999.0L)
            __builtin_trap();
    }
    return 0;
}
