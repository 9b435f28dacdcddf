#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The extremes table of tests/cli/extremes_test.cpp (every command at the
# extremes of every option and operand) with each run under valgrind's
# memcheck, which finds what the sanitizers miss, such as a read of memory
# never written. About 6 minutes of CPU (7 min 40 s of wall time on the
# shared 2-core machine), most of the test command's 10-minute budget, so it
# runs here. Exits non-zero on any finding.
#   bash bench/extremes_memcheck.sh [BUILD_DIR]   (default build/)
set -euo pipefail
build=${1:-build}
command -v valgrind >/dev/null || { echo "valgrind is not installed (apt install valgrind)" >&2; exit 77; }
[[ -x $build/tests/cli_extremes_test ]] || cmake --build "$build" --target cli_extremes_test
# 99: what memcheck exits with when it finds an error; the test fails on it and shows the report.
VELLISK_EXTREMES_WRAPPER="valgrind -q --error-exitcode=99 --leak-check=no --track-origins=yes" \
    exec "$build/tests/cli_extremes_test"
