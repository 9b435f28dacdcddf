#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the program on an Xvfb server of its own, with Openbox and the AT-SPI
# bus, and checks what a screen reader hears as the keyboard moves through it
# (speech_test.py).
#   run_speech_test.sh path/to/vellisk
# Exits 77 (skipped) with a message where that cannot run here.
set -u

. "$(dirname "$0")/../support/test_servers.sh"

program=$(realpath "${1:?usage: run_speech_test.sh path/to/vellisk}")
here=$(dirname "$(realpath "$0")")
for tool in Xvfb openbox xdotool dbus-run-session; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done
[ -x /usr/libexec/at-spi-bus-launcher ] || skip "at-spi2-core is not installed"
/usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null \
    || skip "python3-gi with gir1.2-atspi-2.0 is not installed"

work=$(mktemp -d "${TMPDIR:-/tmp}/vellisk-atspi.XXXXXX") || skip "no temporary directory"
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
managing() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wait_until "$wm_pid" managing || skip "openbox did not start here"

# The bus, the program and the checks share one session bus of their own.
HOME="$work" XDG_RUNTIME_DIR="$work" timeout 120 dbus-run-session -- bash -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    bus=$!
    sleep 1
    QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 "$0" &
    app=$!
    /usr/bin/python3 "$1/speech_test.py"
    status=$?
    kill $app $bus 2>/dev/null
    exit $status
' "$program" "$here"
