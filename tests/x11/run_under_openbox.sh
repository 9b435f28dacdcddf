#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program on an Xvfb server of its own with Openbox managing its
# windows, then stops both.
#   run_under_openbox.sh PROGRAM [ARGS...]
# Exits 77 (skipped) with a message where they cannot run here.
set -u

. "$(dirname "$0")/../support/test_servers.sh"

command -v Xvfb >/dev/null || skip "Xvfb is not installed"
command -v openbox >/dev/null || skip "openbox is not installed"

work=$(mktemp -d "${TMPDIR:-/tmp}/vellisk-x11.XXXXXX") || skip "no temporary directory"
xvfb_pid=""
wm_pid=""

finish() {
    stop "$wm_pid"
    stop "$xvfb_pid"
    rm -rf "$work"
}
trap finish EXIT
trap 'exit 130' INT TERM

start_xvfb "$work"

HOME="$work" timeout 120 openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
# Openbox announces itself on the root window once it manages windows.
managing() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wait_until "$wm_pid" managing || skip "openbox did not start here"

QT_QPA_PLATFORM=xcb timeout 60 "$@"
