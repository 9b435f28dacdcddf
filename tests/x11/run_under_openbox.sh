#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program on an Xvfb server of its own with Openbox managing its
# windows, then stops both.
#   run_under_openbox.sh PROGRAM [ARGS...]
# Exits 77 (skipped) with a message where they cannot run here.
set -u

skip() {
    echo "SKIPPED: $*" >&2
    exit 77
}

command -v Xvfb >/dev/null || skip "Xvfb is not installed"
command -v openbox >/dev/null || skip "openbox is not installed"

work=$(mktemp -d "${TMPDIR:-/tmp}/vellisk-x11.XXXXXX") || skip "no temporary directory"
xvfb_pid=""
wm_pid=""

stop() {
    local pid=$1
    [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null || return 0
    kill "$pid" 2>/dev/null
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
}
finish() {
    stop "$wm_pid"
    stop "$xvfb_pid"
    rm -rf "$work"
}
trap finish EXIT
trap 'exit 130' INT TERM

# Xvfb picks a free display itself and writes its number once it listens.
timeout 120 Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
done
[ -s "$work/display" ] || skip "Xvfb did not start here"
export DISPLAY=":$(head -n1 "$work/display")"

HOME="$work" timeout 120 openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
# Openbox announces itself on the root window once it manages windows.
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    kill -0 "$wm_pid" 2>/dev/null || break
    sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' || skip "openbox did not start here"

QT_QPA_PLATFORM=xcb timeout 60 "$@"
