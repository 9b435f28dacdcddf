// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/rules/command_run.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "cli/command_line.h"
#include "cli/search_stop.h"

namespace vellisk::workbench {

namespace {

// A stream that gathers what is written to it in memory.
class MemoryStream {
public:
    // open_memstream() keeps the addresses of buffer_ and size_ and updates them as the stream is
    // flushed or closed, so the object must not be copied or moved.
    MemoryStream() : file_(open_memstream(&buffer_, &size_)) {}
    ~MemoryStream()
    {
        // Closing comes first because it may still write to the buffer, which the caller of
        // open_memstream() has to free.
        if (file_)
            std::fclose(file_);
        std::free(buffer_);
    }
    MemoryStream(const MemoryStream&) = delete;
    MemoryStream& operator=(const MemoryStream&) = delete;

    std::FILE* file() const { return file_; }
    std::string text()
    {
        if (!file_)
            return {};
        // buffer_ and size_ are only current after a flush.
        std::fflush(file_);
        return std::string(buffer_, size_);
    }

private:
    char* buffer_ = nullptr;
    std::size_t size_ = 0;
    // Declared after buffer_ and size_, so their initialisers run before open_memstream() sets
    // them.
    std::FILE* file_;
};

std::vector<std::string> lines_of(std::string_view text)
{
    // A final newline adds no empty line, but blank lines inside are kept: "a\n\nb\n" gives "a",
    // "" and "b".
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// The error stream's lines, each without the program's name before it.
std::string note_of(std::string_view text)
{
    constexpr std::string_view name = "vellisk: ";
    std::string note;
    for (std::string_view line : lines_of(text)) {
        if (line.starts_with(name))
            line.remove_prefix(name.size());
        // Tested after the prefix is removed, so the usage hint is dropped with or without it.
        if (line.starts_with("Try 'vellisk"))
            continue;
        if (!note.empty())
            note += '\n';
        note += line;
    }
    return note;
}

} // namespace

CommandOutput run_command(std::span<const std::string> arguments, const std::atomic<bool>* stop)
{
    // The flag holds for this thread's run only.
    struct StopFor {
        // Set before the command starts and cleared by the destructor on each way out, the early
        // return included.
        explicit StopFor(const std::atomic<bool>* flag) { cli::set_search_stop(flag); }
        ~StopFor() { cli::set_search_stop(nullptr); }
        StopFor(const StopFor&) = delete;
        StopFor& operator=(const StopFor&) = delete;
    } stop_for(stop);
    MemoryStream out, err;
    // Reading from it gives end of file at once, so a command that reads its input does not wait.
    std::FILE* nothing = std::fopen("/dev/null", "r");
    if (!out.file() || !err.file() || !nothing) {
        if (nothing)
            std::fclose(nothing);
        return {1, {}, "out of memory"};
    }
    CommandOutput output;
    output.exit_code = cli::run_command_line(arguments, {nothing, out.file(), err.file(), cli::Charset::utf8});
    std::fclose(nothing);
    output.lines = lines_of(out.text());
    output.note = note_of(err.text());
    return output;
}

} // namespace vellisk::workbench
