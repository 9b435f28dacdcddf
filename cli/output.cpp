// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/output.h"

#include <langinfo.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstring>

#include "cli/exit_codes.h"

namespace vellisk::cli {

namespace {

struct Spelling {
    std::string_view utf8;
    std::string_view ascii;
};

constexpr Spelling spellings[] = {
    {"\u03A9", "ohm"}, // GREEK CAPITAL LETTER OMEGA, as in kΩ
    {"\u2126", "ohm"}, // OHM SIGN, which a user may type
    {"\u00B1", "+/-"},
    {"\u2026", "..."},
    {"\u00D7", "x"},
    {"\u00B5", "u"},
    {"\u03BC", "u"},
    {"\uFFFD", "?"},
};

// The lead byte and the continuation bytes after it, as many as it announces:
// a stray byte of another character set is one character, not the start of three.
std::size_t sequence_length(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    const std::size_t announced = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    std::size_t length = 1;
    while (length < announced && length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
        ++length;
    return length;
}

} // namespace

Charset locale_charset()
{
    if (!std::setlocale(LC_CTYPE, ""))
        return Charset::ascii;
    std::string codeset = nl_langinfo(CODESET);
    std::erase(codeset, '-');
    for (char& c : codeset)
        c = char(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    return codeset == "UTF8" ? Charset::utf8 : Charset::ascii;
}

std::string in_charset(std::string_view utf8, Charset charset)
{
    if (charset == Charset::utf8)
        return std::string(utf8);
    std::string ascii;
    ascii.reserve(utf8.size());
    while (!utf8.empty()) {
        const auto lead = static_cast<unsigned char>(utf8.front());
        if (lead < 0x80) {
            ascii += char(lead);
            utf8.remove_prefix(1);
            continue;
        }
        std::size_t length = sequence_length(utf8);
        std::string_view spelled = "?";
        for (const Spelling& s : spellings)
            if (utf8.starts_with(s.utf8)) {
                spelled = s.ascii;
                length = s.utf8.size();
            }
        ascii += spelled;
        utf8.remove_prefix(length);
    }
    return ascii;
}

namespace {

// Keeps the reason of the first failed write, for finish_output to give.
void note_failure(const Streams& streams)
{
    if (streams.write_error == 0 && std::ferror(streams.out))
        streams.write_error = errno != 0 ? errno : EIO;
}

} // namespace

void write_text(const Streams& streams, std::string_view utf8)
{
    const std::string written = in_charset(utf8, streams.charset);
    errno = 0;
    std::fwrite(written.data(), 1, written.size(), streams.out);
    note_failure(streams);
}

void write_line(const Streams& streams, std::string_view text)
{
    std::string line;
    line.reserve(text.size() + 1);
    line.append(text).push_back('\n');
    write_text(streams, line);
}

void flush_answers(const Streams& streams)
{
    errno = 0;
    std::fflush(streams.out);
    note_failure(streams);
}

void report(const Streams& streams, std::string_view message)
{
    // Whatever came before reaches the terminal first, so a message sits
    // next to the answers around it.
    flush_answers(streams);
    std::string written;
    for (std::size_t at = 0; at <= message.size();) {
        const std::size_t end = std::min(message.find('\n', at), message.size());
        written += "vellisk: " + in_charset(message.substr(at, end - at), streams.charset) + "\n";
        at = end + 1;
    }
    std::fwrite(written.data(), 1, written.size(), streams.err);
}

bool write_failed(const Streams& streams) { return std::ferror(streams.out) != 0; }

int finish_output(const Streams& streams, int code)
{
    flush_answers(streams);
    if (!std::ferror(streams.out))
        return code;
    const int error = streams.write_error;
    std::fprintf(streams.err, "vellisk: write error%s%s\n", error ? ": " : "", error ? std::strerror(error) : "");
    return exit_bad_value;
}

} // namespace vellisk::cli
