#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program on a headless sway of its own, a tiling compositor, then
# stops sway. The program gets sway's socket as SWAYSOCK, to ask it with
# swaymsg how it placed the windows.
#   run_under_sway.sh PROGRAM [ARGS...]
# Exits 77 (skipped) with a message where sway cannot run here.
set -u

. "$(dirname "$0")/../support/test_servers.sh"

command -v sway >/dev/null || skip "sway is not installed"
command -v swaymsg >/dev/null || skip "swaymsg is not installed"
ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1 \
    || skip "Qt's Wayland platform plugin (qt6-wayland) is not installed"

runtime=$(mktemp -d "${TMPDIR:-/tmp}/vellisk-sway.XXXXXX") || skip "no temporary directory"
chmod 700 "$runtime"
printf 'output HEADLESS-1 resolution 1280x1024\n' >"$runtime/config"
# sway will not run as root: there it runs as nobody, in a folder of nobody's.
as_user=()
if [ "$(id -u)" -eq 0 ]; then
    command -v setpriv >/dev/null || skip "sway will not run as root, and setpriv is not installed"
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    chown -R 65534:65534 "$runtime"
fi
sway_pid=""

finish() {
    stop "$sway_pid"
    rm -rf "$runtime"
}
trap finish EXIT
trap 'exit 130' INT TERM

env HOME="$runtime" XDG_RUNTIME_DIR="$runtime" WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 \
    WLR_RENDERER=pixman "${as_user[@]}" timeout 120 sway -c "$runtime/config" >"$runtime/sway.log" 2>&1 &
sway_pid=$!

listening() { ls "$runtime"/sway-ipc.*.sock >/dev/null 2>&1 && ls "$runtime"/wayland-? >/dev/null 2>&1; }
if ! wait_until "$sway_pid" listening; then
    sed 's/^/sway: /' "$runtime/sway.log" >&2
    skip "sway did not start here"
fi
socket=$(basename "$(ls "$runtime"/wayland-? | head -n 1)")

# As under Weston (run_under_weston.sh): no EGL client-buffer integration.
XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" SWAYSOCK="$(ls "$runtime"/sway-ipc.*.sock)" \
    QT_QPA_PLATFORM=wayland QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=none timeout 60 "$@"
status=$?
[ "$status" -eq 0 ] || sed 's/^/sway: /' "$runtime/sway.log" >&2
exit "$status"
