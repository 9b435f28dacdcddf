// SPDX-License-Identifier: GPL-3.0-or-later
#include "answers/nearest_answer.h"

#include "answers/json.h"
#include "answers/number_text.h"

namespace vellisk::answers {

// Writes a value's standard neighbours in a series as one sentence or as a JSON object. Both take
// the figures as already worked out and only format them; the sentence cuts the deviation to two
// decimals, so -0.004 reads "+0.00".
std::string nearest_text(code::ESeries series, const code::Nearest& answer)
{
    std::string text = ohms_text(answer.ohms);
    text.append(" in ").append(series_name(series)).append(": nearest ").append(ohms_text(answer.nearest));
    text.append(" (").append(signed_percent(answer.deviation_percent, 2)).append(" %), below ");
    text.append(ohms_text(answer.below)).append(", above ").append(ohms_text(answer.above));
    return text;
}

// The ohms go out with every digit, the deviation with up to fifteen significant ones, so it can
// differ from the sentence's two decimals.
std::string nearest_json(code::ESeries series, const code::Nearest& answer)
{
    return json::Object()
        .add("ohms", json::exact(answer.ohms))
        .add("series", json::string(series_name(series)))
        .add("below", json::exact(answer.below))
        .add("above", json::exact(answer.above))
        .add("nearest", json::exact(answer.nearest))
        .add("deviation_percent", json::number(answer.deviation_percent))
        .text();
}

} // namespace vellisk::answers
