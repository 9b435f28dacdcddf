// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

namespace vellisk {

// The user's decimal and thousands separators, as single Latin-1 bytes.
// A thousands separator of '\0' means digits are not grouped.
struct Separators {
    char decimal = '.';
    char thousands = ',';

    friend bool operator==(const Separators&, const Separators&) = default;
};

// Applies the fallbacks to what the desktop reports: a setting that could not
// be read (nullopt) or is longer than one byte gives '.' or ','; an empty
// thousands setting turns grouping off, an empty decimal one falls back.
Separators separators_from_settings(const std::optional<std::string>& decimal,
                                    const std::optional<std::string>& thousands);

// The separators every number text operation uses unless told otherwise.
// They are the user's locale setting, one for the whole program, as the
// desktop has one: a global here spares every number text call from carrying
// them. The desktop layer (desktop/locale_separators.h) sets them at start-up
// and on each locale change; tests set their own.
Separators current_separators();
void set_current_separators(Separators separators);

} // namespace vellisk
