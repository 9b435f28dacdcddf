// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/line_reader.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace vellisk::cli {

// Cuts a descriptor's input into lines through one fixed 64 KiB buffer. The bytes from at_ to end_
// are still unread; next copies from them and calls refill once they run out, which overwrites the
// buffer. After the end of input or a failed read, ended_ stays set and nothing more is read.
LineReader::LineReader(int fd, std::size_t limit, std::function<void()> before_waiting)
    : fd_(fd), limit_(limit), before_waiting_(std::move(before_waiting)), buffer_(64 * 1024)
{
}

bool LineReader::refill()
{
    if (ended_)
        return false;
    before_waiting_();
    while (true) {
        const ssize_t got = ::read(fd_, buffer_.data(), buffer_.size());
        if (got > 0) {
            at_ = 0;
            end_ = std::size_t(got);
            return true;
        }
        // A signal interrupted the read before any data came, which is no failure: try again.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            error_ = errno;
        ended_ = true;
        return false;
    }
}

bool LineReader::next(Line& line)
{
    line.text.clear();
    line.cut = false;
    bool any = false;
    while (at_ < end_ || refill()) {
        // Tells an empty line, which counts, from the end of the input.
        any = true;
        const char* start = buffer_.data() + at_;
        const auto* newline = static_cast<const char*>(std::memchr(start, '\n', end_ - at_));
        const std::size_t length = newline ? std::size_t(newline - start) : end_ - at_;
        // Room left under the limit: with a limit of 10 and 8 bytes held, 5 more keep 2 and set
        // cut. The dropped bytes are still passed over, so the next call starts on the next line.
        const std::size_t kept = std::min(length, limit_ - std::min(limit_, line.text.size()));
        line.text.append(start, kept);
        line.cut = line.cut || kept < length;
        at_ += length;
        if (newline) {
            ++at_;
            break;
        }
    }
    if (!any)
        return false;
    // In a cut line the last byte kept is not the line's end, so a '\r' there is content.
    if (!line.cut && !line.text.empty() && line.text.back() == '\r')
        line.text.pop_back();
    return true;
}

} // namespace vellisk::cli
