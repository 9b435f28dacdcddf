// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

namespace vellisk::testing {

// The words of `text`, split at spaces: a short way to write a list of bands.
inline std::vector<std::string_view> words(std::string_view text)
{
    std::vector<std::string_view> list;
    std::size_t at = 0;
    while ((at = text.find_first_not_of(' ', at)) != std::string_view::npos) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        list.push_back(text.substr(at, end - at));
        at = end;
    }
    return list;
}

} // namespace vellisk::testing
