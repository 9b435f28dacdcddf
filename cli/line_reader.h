// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <string>

namespace vellisk::cli {

// Reads a stream one line at a time, keeping at most `limit` bytes of a line
// so that memory stays the same however long the input or any line in it.
class LineReader {
public:
    LineReader(std::FILE* in, std::size_t limit) : in_(in), limit_(limit) {}

    struct Line {
        std::string text;    // without its "\n" or "\r\n"
        bool cut = false;    // longer than the limit: text holds its start
    };

    // False at the end of the input. A last line without "\n" still counts.
    bool next(Line& line);

private:
    std::FILE* in_;
    std::size_t limit_;
};

} // namespace vellisk::cli
