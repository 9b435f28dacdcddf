#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the command line side by side in one run, with no display:
#   - a one-shot `vellisk decode` against one-line programs: plain C++ (the
#     yardstick: a command should cost at most twice as much), Qt Core alone,
#     and the window's Qt libraries taking a QCoreApplication path
#   - the same as instructions counted by callgrind, which a busy machine
#     does not move (when valgrind is installed)
#   - 100,000 values encoded from standard input (a file, and a pipe), and the
#     peak memory of 100,000 against 1,000,000 lines (it stays flat)
#   - the rules alone (Google Benchmark)
#   bash bench/commands.sh [rounds]
# With VELLISK_BASELINE set to another build's program (say, of an earlier
# commit), it takes its turn in every round as well.
set -euo pipefail

rounds=${1:-101}
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-bench"
baseline=${VELLISK_BASELINE:-}

bash "$root/scripts/install-packages.sh" g++ cmake ninja-build qt6-base-dev libgl-dev libgtest-dev libbenchmark-dev
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELLISK_BENCH=ON -DVELLISK_TESTS=OFF >/dev/null
cmake --build "$build" --target vellisk plain_cli bare_cli core_cli command_timer cli_rules_bench >/dev/null

vellisk="$build/app/vellisk"
timer="$build/bench/command_timer"
unset DISPLAY WAYLAND_DISPLAY
export QT_QPA_PLATFORM=no-such-platform

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Every notation, and values that fit 4 bands, 5 bands or one of them.
values=(4k7 "4.7 kΩ" 100 0R47 2.2M 1G 470m 4.75k R1 68kohm)
for ((i = 0; i < 10000; i++)); do printf '%s\n' "${values[@]}"; done >"$work/100k"
for ((i = 0; i < 10; i++)); do cat "$work/100k"; done >"$work/1M"

decode=(decode yellow violet red gold)
others=("$build/bench/plain_cli" ::: "$build/bench/core_cli" ::: "$build/bench/bare_cli")
[ -z "$baseline" ] || others+=(::: "$baseline" "${decode[@]}")
echo "One-shot command, $rounds rounds in turn:"
"$timer" "$rounds" "$vellisk" "${decode[@]}" ::: "${others[@]}" | tee "$work/one-shot"
awk 'NR == 1 {v = $1} NR == 2 {p = $1} NR == 3 {c = $1} NR == 4 {b = $1} NR == 5 {o = $1}
     END {printf "ratio to plain C++ %.2f, to Qt Core alone %.2f, to the window'"'"'s Qt libraries %.2f\n", v / p, v / c, v / b
          if (o) printf "baseline: ratio to plain C++ %.2f\n", o / p}' "$work/one-shot"

if command -v valgrind >/dev/null; then
    echo "Instructions, whole process (callgrind):"
    count() {
        valgrind --tool=callgrind --callgrind-out-file="$work/cg" "$@" >/dev/null 2>&1
        awk -v p="$*" '/^summary:/ {printf "  %.2f million: %s\n", $2 / 1e6, p}' "$work/cg"
    }
    count "$vellisk" "${decode[@]}"
    count "$build/bench/plain_cli"
    [ -z "$baseline" ] || count "$baseline" "${decode[@]}"
fi

echo "Batch, 11 rounds (the last through pipes, where each read that finds no input ready flushes the answers):"
"$timer" 11 "<$work/100k" "$vellisk" encode - ::: "<$work/100k" "$vellisk" encode --json - \
    ::: "<$work/1M" "$vellisk" encode - \
    ::: /bin/sh -c "cat '$work/100k' | '$vellisk' encode - | cat >/dev/null"

"$build/bench/cli_rules_bench" --benchmark_repetitions=15 --benchmark_report_aggregates_only=true 2>/dev/null \
    | grep -E "median|Benchmark"
