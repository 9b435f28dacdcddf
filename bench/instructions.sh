#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Counts the instructions each program runs from its start until it asks the
# X server to map its first window, under callgrind and Xvfb. Unlike a time,
# the count hardly moves with the machine's load, so it shows a change of a
# few per cent that start-up times on a busy machine would hide. A program
# that hands over to another by exec is counted in both.
#   bash bench/instructions.sh PROGRAM...
set -euo pipefail

[ $# -gt 0 ] || { echo "usage: $0 PROGRAM..." >&2; exit 2; }

n=90
while [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
out=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$out"' EXIT
export DISPLAY=:$n QT_QPA_PLATFORM=xcb
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

# Waits up to two minutes for a callgrind dump matching a pattern.
wait_for_dump() {
    for _ in $(seq 1200); do
        ls $1 >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

for program in "$@"; do
    # The first dump is written as the map request goes out; the run then ends.
    # A program that hands over to another by exec (vellisk to its window
    # program) is followed into it.
    timeout 120 valgrind --tool=callgrind --trace-children=yes --dump-before=xcb_map_window \
        --callgrind-out-file="$out/cg.%p" "$program" >/dev/null 2>&1 &
    pid=$!
    wait_for_dump "$out/cg.*.1" || true
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    first=$(ls "$out"/cg.*.1 2>/dev/null | head -n 1)
    [ -n "$first" ] || { echo "$program: no map request seen" >&2; exit 1; }
    mapped=$(awk '/^summary:/ {print $2}' "$first")
    shown=$(sed -n 's/^cmd: *\([^ ]*\).*/\1/p' "$first")
    rm -f "$out"/cg.*
    handover=0
    if [ "$(realpath "$shown")" != "$(realpath "$program")" ]; then
        # What the first program runs before its exec, counted on its own:
        # the program it starts then runs outside callgrind and is stopped.
        timeout 120 valgrind --tool=callgrind --trace-children=no --dump-before=execv \
            --callgrind-out-file="$out/cg.%p" "$program" >/dev/null 2>&1 &
        pid=$!
        wait_for_dump "$out/cg.*.1" || true
        sleep 0.5
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        handover=$(awk '/^summary:/ {print $2}' "$out"/cg.*.1 2>/dev/null | head -n 1)
        rm -f "$out"/cg.*
    fi
    awk -v p="$program" -v m="$mapped" -v h="${handover:-0}" 'BEGIN {
        if (h > 0) printf "%s: %.1f million instructions to the map (%.2f million before the exec)\n", p, (m + h) / 1e6, h / 1e6
        else printf "%s: %.1f million instructions to the map\n", p, m / 1e6
    }'
done
