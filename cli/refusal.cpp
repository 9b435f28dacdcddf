// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/refusal.h"

#include "cli/exit_codes.h"

namespace vellisk::cli {

int refused(const Streams& streams, const Refusal& refusal)
{
    if (const auto* bad = std::get_if<code::BadValue>(&refusal)) {
        report(streams, bad->message);
        return exit_bad_value;
    }
    // The message may repeat what was typed: nothing in it may steer the terminal.
    report(streams, code::printable(std::get<UsageError>(refusal).message, 1024));
    const std::string hint = in_charset("Try 'vellisk --help'.\n", streams.charset);
    std::fwrite(hint.data(), 1, hint.size(), streams.err);
    return exit_usage;
}

} // namespace vellisk::cli
