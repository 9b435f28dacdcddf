#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets in the sanitizer tree (clang; `cmake --preset
# sanitize`) and runs each for a bounded time from its seed corpus. A finding
# fails the run and is left as crash-* in that tree, ready to become a seed
# and a regression test.
#   bash tests/fuzz/run.sh [seconds-per-target [cmake-options...]]
set -euo pipefail

seconds=${1:-60}
shift || true
root=$(cd "$(dirname "$0")/../.." && pwd)
build="$root/build-sanitize"

bash "$root/scripts/install-packages.sh" clang libclang-rt-14-dev
cmake --preset sanitize -S "$root" "$@" >/dev/null
# Each fuzzer starts from the seed corpus of its name.
targets=()
for corpus in "$root"/tests/fuzz/corpus/*/; do
    targets+=("$(basename "$corpus")")
done
cmake --build "$build" --target "${targets[@]/#/fuzz_}"

cd "$build"
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
# New inputs go to a scratch folder; the committed seeds stay as they are.
fuzz() {
    local target=$1 scratch status=0
    scratch=$(mktemp -d)
    "./tests/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=0 \
        "$scratch" "$root/tests/fuzz/corpus/$target" >"$logs/$target" 2>&1 || status=$?
    rm -rf "$scratch"
    return "$status"
}

# Each target runs for its full time on a core of its own, as many at once
# as there are cores.
cores=$(nproc)
running=0
failed=0
for target in "${targets[@]}"; do
    if ((running >= cores)); then
        wait -n || failed=1
        running=$((running - 1))
    fi
    fuzz "$target" &
    running=$((running + 1))
done
while ((running > 0)); do
    wait -n || failed=1
    running=$((running - 1))
done

for target in "${targets[@]}"; do
    echo "fuzz_$target: ${seconds}s"
    tail -n 3 "$logs/$target"
done
exit "$failed"
