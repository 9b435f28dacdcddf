#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures Vellisk against a bare Qt window with the same menu bar, side by side
# in one run under Xvfb, and prints the figures and their ratios:
#   - start-up: from exec to the main window being mapped (median of N runs)
#   - peak resident memory (VmHWM) once the window is up
#   - CPU time over an idle period, against the bare window running two timers
#     of 150 and 222 ms that write unchanged texts
#   bash bench/startup.sh [runs] [idle-seconds]
# With VELLISK_BASELINE set to another build's program (say, of an earlier
# commit), that program takes its turn in every run as well, so a change is
# measured before and after in one run.
set -euo pipefail

runs=${1:-9}
idle=${2:-30}
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-bench"

bash "$root/scripts/install-packages.sh" g++ cmake ninja-build qt6-base-dev libgl-dev libgtest-dev \
    libbenchmark-dev fonts-liberation xvfb xauth x11-utils libxcb1-dev
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELLISK_BENCH=ON -DVELLISK_TESTS=OFF >/dev/null
cmake --build "$build" --target vellisk bare_window map_timer >/dev/null

vellisk="$build/app/vellisk"
bare="$build/bench/bare_window"
timer="$build/bench/map_timer"
baseline=${VELLISK_BASELINE:-}

n=90
while [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
display=:$n
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY=$display QT_QPA_PLATFORM=xcb
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

# Starts a program and waits until its window of the given title is mapped;
# sets started_ms and started_pid. The program is left running.
start_and_wait() {
    local title=$1 timing
    shift
    timing=$("$timer" "$title" "$@") || { echo "$title did not map a window" >&2; exit 1; }
    read -r started_pid started_ms <<<"$timing"
    pids+=("$started_pid")
}

# The programs are the timer's children, not this shell's: wait for them to go.
stop() {
    kill "$1" 2>/dev/null || true
    while kill -0 "$1" 2>/dev/null; do sleep 0.02; done
}

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
peak_kb() { awk '/VmHWM/ {print $2}' "/proc/$1/status"; }
# Nanoseconds on a CPU, all threads: clock ticks are far too coarse for an idle program.
cpu_ns() { cat /proc/"$1"/task/*/schedstat | awk '{s += $1} END {printf "%d", s}'; }

v_times=() b_times=() v_mem=() b_mem=() o_times=() o_mem=()
for _ in $(seq "$runs"); do
    start_and_wait Vellisk "$vellisk"
    v_times+=("$started_ms"); sleep 0.5; v_mem+=("$(peak_kb "$started_pid")"); stop "$started_pid"
    if [ -n "$baseline" ]; then
        start_and_wait Vellisk "$baseline"
        o_times+=("$started_ms"); sleep 0.5; o_mem+=("$(peak_kb "$started_pid")"); stop "$started_pid"
    fi
    start_and_wait Bare "$bare"
    b_times+=("$started_ms"); sleep 0.5; b_mem+=("$(peak_kb "$started_pid")"); stop "$started_pid"
done

start_and_wait Vellisk "$vellisk"; vpid=$started_pid
start_and_wait Bare "$bare" --timers; bpid=$started_pid
if [ -n "$baseline" ]; then start_and_wait Vellisk "$baseline"; opid=$started_pid; fi
sleep 2
v0=$(cpu_ns "$vpid"); b0=$(cpu_ns "$bpid"); [ -z "$baseline" ] || o0=$(cpu_ns "$opid")
sleep "$idle"
v1=$(cpu_ns "$vpid"); b1=$(cpu_ns "$bpid"); [ -z "$baseline" ] || o1=$(cpu_ns "$opid")

vt=$(printf '%s\n' "${v_times[@]}" | median); bt=$(printf '%s\n' "${b_times[@]}" | median)
vm=$(printf '%s\n' "${v_mem[@]}" | median); bm=$(printf '%s\n' "${b_mem[@]}" | median)
awk -v vt="$vt" -v bt="$bt" -v vm="$vm" -v bm="$bm" -v vc=$((v1 - v0)) -v bc=$((b1 - b0)) \
    -v idle="$idle" -v runs="$runs" 'BEGIN {
    printf "start-up to mapped window, median of %d: Vellisk %.1f ms, bare %.1f ms, ratio %.2f\n", runs, vt, bt, vt / bt
    printf "peak resident memory, median: Vellisk %.1f MB, bare %.1f MB, difference %+.1f MB\n", vm / 1024, bm / 1024, (vm - bm) / 1024
    printf "CPU over %d idle seconds: Vellisk %.1f ms, bare with two timers %.1f ms, ratio %.2f\n", idle, vc / 1e6, bc / 1e6, vc / bc
}'
if [ -n "$baseline" ]; then
    ot=$(printf '%s\n' "${o_times[@]}" | median); om=$(printf '%s\n' "${o_mem[@]}" | median)
    awk -v vt="$vt" -v ot="$ot" -v bt="$bt" -v vm="$vm" -v om="$om" -v vc=$((v1 - v0)) -v oc=$((o1 - o0)) \
        -v bc=$((b1 - b0)) 'BEGIN {
    printf "baseline: start-up %.1f ms (ratio to bare %.2f), peak memory %.1f MB, idle CPU %.1f ms\n", ot, ot / bt, om / 1024, oc / 1e6
    printf "this build against the baseline: start-up %+.1f %%, peak memory %+.1f %%, idle CPU %+.1f %%\n", (vt / ot - 1) * 100, (vm / om - 1) * 100, (vc / oc - 1) * 100
}'
fi
