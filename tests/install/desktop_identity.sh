#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch prefix, starts the installed program under
# Wayland (Weston's headless backend) and under X11 (Xvfb), and checks the
# running window against the installed menu entry: the app id the window gives
# the compositor must be the entry's name, and its X11 class the entry's
# StartupWMClass, or docks show the window apart from its entry and icon.
#   desktop_identity.sh BUILD_DIR SCRATCH_DIR
set -euo pipefail
build=$1
scratch=$2

started=()
stop_started() {
    for pid in "${started[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${started[@]}"; do wait "$pid" 2>/dev/null || true; done
}
trap stop_started EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Waits up to 20 seconds for a command to succeed.
wait_for() {
    for _ in $(seq 200); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

rm -rf "$scratch"
mkdir -p "$scratch"
cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
entries=("$scratch"/prefix/share/applications/*.desktop)
[ ${#entries[@]} -eq 1 ] && [ -f "${entries[0]}" ] || fail "expected one installed desktop entry: ${entries[*]}"
entry_name=$(basename "${entries[0]}" .desktop)
wm_class=$(sed -n 's/^StartupWMClass=//p' "${entries[0]}")
[ -n "$wm_class" ] || fail "${entries[0]} has no StartupWMClass"
program="$scratch/prefix/bin/vellisk"

export XDG_RUNTIME_DIR="$scratch/runtime" LC_ALL=C.UTF-8 LANG=C.UTF-8
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

# Wayland: the client's own protocol log shows the app id it sets.
weston --backend=headless-backend.so --socket=vellisk-identity --idle-time=0 --no-config \
    >"$scratch/weston.log" 2>&1 &
started+=($!)
wait_for test -S "$XDG_RUNTIME_DIR/vellisk-identity" || fail "Weston did not start: $(cat "$scratch/weston.log")"
WAYLAND_DISPLAY=vellisk-identity QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client \
    "$program" 2>"$scratch/wayland.log" &
started+=($!)
wait_for grep -q 'xdg_toplevel@[0-9]*\.set_app_id(' "$scratch/wayland.log" \
    || fail "the window set no app id under Wayland: $(grep -v '^\[' "$scratch/wayland.log" | head -20)"
app_id=$(sed -n 's/.*xdg_toplevel@[0-9]*\.set_app_id("\(.*\)").*/\1/p' "$scratch/wayland.log" | sort -u)
[ "$app_id" = "$entry_name" ] || fail "Wayland app id '$app_id' is not the entry's name '$entry_name'"

# X11: the class half of each top-level window's WM_CLASS.
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
started+=($!)
wait_for test -s "$scratch/display" || fail "Xvfb did not start: $(cat "$scratch/xvfb.log")"
export DISPLAY=":$(head -1 "$scratch/display")"
QT_QPA_PLATFORM=xcb "$program" 2>"$scratch/x11.log" &
started+=($!)
window_classes() { xwininfo -root -children | sed -n 's/.*: ("[^"]*" "\([^"]*\)").*/\1/p' | sort -u; }
has_window_class() { [ -n "$(window_classes)" ]; }
wait_for has_window_class || fail "no window with a class under X11: $(cat "$scratch/x11.log")"
classes=$(window_classes)
[ "$classes" = "$wm_class" ] || fail "X11 window class '$classes' is not the entry's StartupWMClass '$wm_class'"

echo "app id $app_id, window class $classes: both match ${entries[0]##*/}"
rm -rf "$scratch/prefix"
