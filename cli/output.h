// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

// Where a command reads and writes, and in which character set it writes.
// Every text is made in UTF-8; under a locale whose character set is not
// UTF-8 it leaves the program in ASCII ("ohm", "+/-", "...").
namespace vellisk::cli {

enum class Charset { utf8, ascii };

struct Streams {
    std::FILE* in;
    std::FILE* out;
    std::FILE* err;
    Charset charset = Charset::utf8;
    // The errno of the first write to `out` that failed: a later flush of
    // the emptied buffer succeeds and says nothing, so the reason is kept here.
    mutable int write_error = 0;
};

// The character set of the locale the environment names (LC_ALL, LC_CTYPE,
// LANG); sets LC_CTYPE from it to find out.
Charset locale_charset();

// `utf8` as written in `charset`: unchanged for UTF-8; in ASCII, the signs
// the answers use spelled out and any other character as "?".
std::string in_charset(std::string_view utf8, Charset charset);

// `text` and a line end on the answers' stream.
void write_line(const Streams& streams, std::string_view text);
// `utf8` as it is, line ends and all, on the answers' stream.
void write_text(const Streams& streams, std::string_view utf8);
// Hands the answers written so far on, as before a wait for input.
void flush_answers(const Streams& streams);
// "vellisk: <message>" on the error stream, after the answers before it; a
// message of several lines gets "vellisk: " on each.
void report(const Streams& streams, std::string_view message);

// True once a write to the answers' stream has failed.
bool write_failed(const Streams& streams);

// Flushes the answers; when any write failed, says so, naming the error
// ("vellisk: write error: No space left on device"), and returns 1, else `code`.
int finish_output(const Streams& streams, int code);

} // namespace vellisk::cli
