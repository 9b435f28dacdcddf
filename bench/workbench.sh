#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the workbench window against a bare Qt window, side by side in one
# run under Xvfb, as bench/startup.sh does for the colour-code window:
#   - start-up: from exec of `vellisk workbench` to its window being mapped
#     (median of RUNS)
#   - peak resident memory (VmHWM) once the window is up
#   - CPU time over IDLE seconds, against the bare window running two timers
#   bash bench/workbench.sh [runs] [idle-seconds] [build-folder]
# The build folder (default build-bench/, made here) needs VELLISK_BENCH=ON.
set -euo pipefail

runs=${1:-9}
idle=${2:-30}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${3:-$root/build-bench}

if [ -z "${3:-}" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELLISK_BENCH=ON -DVELLISK_TESTS=OFF >/dev/null
fi
cmake --build "$build" --target vellisk bare_window map_timer >/dev/null

vellisk="$build/app/vellisk"
bare="$build/bench/bare_window"
timer="$build/bench/map_timer"

n=90
while [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
display=:$n
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
config=$(mktemp -d)
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    kill "$xvfb" 2>/dev/null || true
    rm -rf "$config"
}
trap cleanup EXIT
# A first run: no remembered inputs, so nothing is searched at start.
export DISPLAY=$display QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME=$config
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

start_and_wait() {
    local title=$1 timing
    shift
    timing=$("$timer" "$title" "$@") || { echo "$title did not map a window" >&2; exit 1; }
    read -r started_pid started_ms <<<"$timing"
    pids+=("$started_pid")
}
stop() {
    kill "$1" 2>/dev/null || true
    while kill -0 "$1" 2>/dev/null; do sleep 0.02; done
}
median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
peak_kb() { awk '/VmHWM/ {print $2}' "/proc/$1/status"; }
cpu_ns() { cat /proc/"$1"/task/*/schedstat | awk '{s += $1} END {printf "%d", s}'; }

w_times=() b_times=() w_mem=() b_mem=()
for _ in $(seq "$runs"); do
    rm -rf "${config:?}"/*
    start_and_wait "Vellisk Workbench" "$vellisk" workbench
    w_times+=("$started_ms"); sleep 0.5; w_mem+=("$(peak_kb "$started_pid")"); stop "$started_pid"
    start_and_wait Bare "$bare"
    b_times+=("$started_ms"); sleep 0.5; b_mem+=("$(peak_kb "$started_pid")"); stop "$started_pid"
done

start_and_wait "Vellisk Workbench" "$vellisk" workbench; wpid=$started_pid
start_and_wait Bare "$bare" --timers; bpid=$started_pid
sleep 2
w0=$(cpu_ns "$wpid"); b0=$(cpu_ns "$bpid")
sleep "$idle"
w1=$(cpu_ns "$wpid"); b1=$(cpu_ns "$bpid")

wt=$(printf '%s\n' "${w_times[@]}" | median); bt=$(printf '%s\n' "${b_times[@]}" | median)
wm=$(printf '%s\n' "${w_mem[@]}" | median); bm=$(printf '%s\n' "${b_mem[@]}" | median)
awk -v wt="$wt" -v bt="$bt" -v wm="$wm" -v bm="$bm" -v wc=$((w1 - w0)) -v bc=$((b1 - b0)) \
    -v idle="$idle" -v runs="$runs" 'BEGIN {
    printf "start-up to mapped window, median of %d: workbench %.1f ms, bare %.1f ms, ratio %.2f\n", runs, wt, bt, wt / bt
    printf "peak resident memory, median: workbench %.1f MB, bare %.1f MB, difference %+.1f MB\n", wm / 1024, bm / 1024, (wm - bm) / 1024
    printf "CPU over %d idle seconds: workbench %.1f ms, bare with two timers %.1f ms, ratio %.2f\n", idle, wc / 1e6, bc / 1e6, wc / bc
}'
