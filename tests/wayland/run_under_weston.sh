#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program on a Weston of its own, then stops Weston.
#   run_under_weston.sh PROGRAM [ARGS...]
# Weston runs headless, or, with VELLISK_WESTON_ON_X11 set, as a window on an
# Xvfb server of its own: the test program then has that server as DISPLAY,
# so that keys pressed there (with xdotool) reach Weston's own shortcuts.
# Exits 77 (skipped) with a message where Weston or Xvfb cannot run here.
set -u

. "$(dirname "$0")/../support/test_servers.sh"

command -v weston >/dev/null || skip "weston is not installed"
[ -e /usr/lib/x86_64-linux-gnu/qt6/plugins/platforms/libqwayland-generic.so ] \
    || ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1 \
    || skip "Qt's Wayland platform plugin (qt6-wayland) is not installed"

runtime=$(mktemp -d "${TMPDIR:-/tmp}/vellisk-weston.XXXXXX") || skip "no temporary directory"
chmod 700 "$runtime"
socket="vellisk-test-$$"
weston_pid=""
xvfb_pid=""

finish() {
    stop "$weston_pid"
    stop "$xvfb_pid"
    rm -rf "$runtime"
}
trap finish EXIT
trap 'exit 130' INT TERM

backend=(--backend=headless-backend.so)
if [ -n "${VELLISK_WESTON_ON_X11:-}" ]; then
    command -v Xvfb >/dev/null || skip "Xvfb is not installed"
    start_xvfb "$runtime"
    # Xvfb has no OpenGL for Weston to draw with. Weston's window covers the
    # whole screen, so the pointer rests on it and the keyboard follows.
    backend=(--backend=x11-backend.so --use-pixman)
fi

# Never blank the output while the test runs.
printf '[core]\nidle-time=0\n' >"$runtime/weston.ini"

XDG_RUNTIME_DIR="$runtime" timeout 120 weston "${backend[@]}" --socket="$socket" \
    --width=1280 --height=1024 --config="$runtime/weston.ini" \
    >"$runtime/weston.log" 2>&1 &
weston_pid=$!

if ! wait_until "$weston_pid" test -S "$runtime/$socket"; then
    sed 's/^/weston: /' "$runtime/weston.log" >&2
    skip "weston ${backend[0]} did not start here"
fi

# Widgets draw with the CPU into shared memory, so the program never needs
# Qt's EGL client-buffer integration; left to itself, Qt's Wayland client
# still loads it, and with it Mesa's software GL driver and the libdrm
# libraries, only to unload them again at exit. Naming an integration that
# does not exist keeps them out (Qt says so in one warning line): under
# LeakSanitizer, whatever such a driver keeps would otherwise be reported
# from a library already gone, where no suppression can name it. The windows
# are the same shared-memory windows either way.
XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland QT_IM_MODULE=compose \
    QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=none timeout 60 "$@"
status=$?
[ "$status" -eq 0 ] || sed 's/^/weston: /' "$runtime/weston.log" >&2
exit "$status"
