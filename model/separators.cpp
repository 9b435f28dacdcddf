// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/separators.h"

namespace vellisk {

namespace {

// Only the GUI thread reads or changes the separators, so a plain global does.
Separators g_current;

} // namespace

Separators separators_from_settings(const std::optional<std::string>& decimal,
                                    const std::optional<std::string>& thousands)
{
    const Separators fallback;
    Separators result;

    // A decimal separator of nothing would make "47" and "4.7" the same text,
    // so an empty setting is treated as unreadable rather than honoured.
    result.decimal = (decimal && decimal->size() == 1) ? (*decimal)[0] : fallback.decimal;

    if (!thousands || thousands->size() > 1)
        result.thousands = fallback.thousands;
    else if (thousands->empty())
        result.thousands = '\0';
    else
        result.thousands = (*thousands)[0];

    return result;
}

Separators current_separators()
{
    return g_current;
}

void set_current_separators(Separators separators)
{
    g_current = separators;
}

} // namespace vellisk
