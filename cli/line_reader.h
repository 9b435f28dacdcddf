// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace vellisk::cli {

// Reads a file descriptor one line at a time, keeping at most `limit` bytes
// of a line so that memory stays the same however long the input or any line
// in it. Before each read that may have to wait for input, it calls
// `before_waiting`: the place to hand on the answers made so far, so that a
// program that writes one line and waits for its answer gets it.
class LineReader {
public:
    LineReader(int fd, std::size_t limit, std::function<void()> before_waiting);

    struct Line {
        std::string text;    // without its "\n" or "\r\n"
        bool cut = false;    // longer than the limit: text holds its start
    };

    // False at the end of the input or on a read error. A last line without "\n" still counts.
    bool next(Line& line);

    // The errno of a read that failed, or 0.
    int error() const { return error_; }

private:
    bool refill();

    int fd_;
    std::size_t limit_;
    std::function<void()> before_waiting_;
    std::vector<char> buffer_;
    std::size_t at_ = 0;
    std::size_t end_ = 0;
    bool ended_ = false;
    int error_ = 0;
};

} // namespace vellisk::cli
