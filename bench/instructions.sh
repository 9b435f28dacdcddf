#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Counts the instructions each program runs from its start until it asks the
# X server to map its first window, under callgrind and Xvfb. Unlike a time,
# the count hardly moves with the machine's load, so it shows a change of a
# few per cent that start-up times on a busy machine would hide.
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

for program in "$@"; do
    # The first dump is written as the map request goes out; the run then ends.
    timeout 120 valgrind --tool=callgrind --dump-before=xcb_map_window --callgrind-out-file="$out/cg.%p" \
        "$program" >/dev/null 2>&1 &
    pid=$!
    for _ in $(seq 1200); do
        ls "$out"/cg.*.1 >/dev/null 2>&1 && break
        sleep 0.1
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    first=$(ls "$out"/cg.*.1 2>/dev/null | head -n 1)
    [ -n "$first" ] || { echo "$program: no map request seen" >&2; exit 1; }
    awk -v p="$program" '/^summary:/ {printf "%s: %.1f million instructions to the map\n", p, $2 / 1e6}' "$first"
    rm -f "$out"/cg.*
done
