// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/line_reader.h"

namespace vellisk::cli {

bool LineReader::next(Line& line)
{
    line.text.clear();
    line.cut = false;
    int c = getc_unlocked(in_);
    if (c == EOF)
        return false;
    for (; c != EOF && c != '\n'; c = getc_unlocked(in_)) {
        if (line.text.size() < limit_)
            line.text += char(c);
        else
            line.cut = true;
    }
    if (!line.cut && !line.text.empty() && line.text.back() == '\r')
        line.text.pop_back();
    return true;
}

} // namespace vellisk::cli
