// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility/spoken_signs.h"

namespace vellisk {

// Copies the text character by character, putting words in place of "+/-" and "%" and spacing
// them: "+/-5%" becomes "plus or minus 5 percent".
std::string spoken_signs(std::string_view shown)
{
    std::string spoken;
    const auto word = [&spoken](std::string_view text) {
        if (!spoken.empty() && spoken.back() != ' ')
            spoken += ' ';
        spoken += text;
    };
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (shown.substr(i, 3) == "+/-") {
            word("plus or minus");
            i += 2;
            if (i + 1 < shown.size() && shown[i + 1] != ' ')
                spoken += ' ';
        } else if (shown[i] == '%') {
            // Spaces before the sign go first, so word() leaves exactly one: "5 %" and "5%" read
            // alike.
            while (!spoken.empty() && spoken.back() == ' ')
                spoken.pop_back();
            word("percent");
        } else {
            spoken += shown[i];
        }
    }
    return spoken;
}

} // namespace vellisk
