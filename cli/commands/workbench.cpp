// SPDX-License-Identifier: GPL-3.0-or-later
// `vellisk workbench`: opens the workbench window, where the part finder,
// dividers, markings and measured parts answer as you type.
#include <string>
#include <vector>

#include "cli/command_list.h"
#include "cli/exit_codes.h"
#include "cli/front.h"
#include "cli/refusal.h"
#include "resistor_code/numbers/value_text.h"
#include "resistor_code/search/stock_file.h"

namespace vellisk::cli {

namespace {

constexpr OptionRow workbench_options[] = {
    {"stock", "FILE", "Opens the window with this parts list on its My parts page (a stock list as --stock of "
                      "combine reads, or CSV with a Value column)."},
};

int run_workbench(const Arguments& arguments, const Streams& streams)
{
    std::vector<std::string> window;
    if (const auto stock = arguments.value("stock")) {
        if (*stock == "-")
            return refused(streams, UsageError{"--stock: the workbench reads its parts list from a file, not from standard input"});
        // Refused here, in the terminal, where the user can read why.
        const auto read = code::read_stock_file(*stock);
        if (const auto* bad = std::get_if<code::BadValue>(&read))
            return refused(streams, *bad);
        window.insert(window.end(), {"--stock", *stock});
    }
    flush_answers(streams);
    return start_window_program(workbench_program_name, window);
}

} // namespace

constexpr CommandRow workbench_command{
    .name = "workbench",
    .summary = "Opens the workbench window: finder, dividers, markings, measured parts, your parts.",
    .operands = "",
    .operands_help = "",
    .wanted = "no values",
    .min_operands = 0,
    .max_operands = 0,
    .example = "vellisk workbench --stock drawer.txt",
    .options = workbench_options,
    .run = run_workbench,
};

} // namespace vellisk::cli
