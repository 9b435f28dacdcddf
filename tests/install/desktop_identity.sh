#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch prefix, starts the installed program as
# its menu entry does, under Wayland (Weston's headless backend) and under X11
# (Xvfb), and checks the running window against the installed menu entry: the app id the window gives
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
applications="$scratch/prefix/share/applications"
entries=("$applications"/*.desktop)
[ ${#entries[@]} -ge 1 ] && [ -f "${entries[0]}" ] || fail "no installed desktop entry in $applications"

export XDG_RUNTIME_DIR="$scratch/runtime" LC_ALL=C.UTF-8 LANG=C.UTF-8
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

weston --backend=headless-backend.so --socket=vellisk-identity --idle-time=0 --no-config \
    >"$scratch/weston.log" 2>&1 &
started+=($!)
wait_for test -S "$XDG_RUNTIME_DIR/vellisk-identity" || fail "Weston did not start: $(cat "$scratch/weston.log")"
# -noreset: with no window manager holding a connection, Xvfb would reset
# each time its last client left, and a window started then finds no display.
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp -noreset 3>"$scratch/display" 2>"$scratch/xvfb.log" &
started+=($!)
wait_for test -s "$scratch/display" || fail "Xvfb did not start: $(cat "$scratch/xvfb.log")"
x_display=":$(head -1 "$scratch/display")"

window_classes() { DISPLAY=$x_display xwininfo -root -children | sed -n 's/.*: ("[^"]*" "\([^"]*\)").*/\1/p' | sort -u; }
has_window_class() { [ -n "$(window_classes)" ]; }
no_window_class() { [ -z "$(window_classes)" ]; }
stop() { kill "$1" 2>/dev/null || true; wait "$1" 2>/dev/null || true; }

# Starts the window an entry's Exec line starts (its program from the scratch
# prefix) under Wayland and then under X11, one at a time, and checks it
# against the entry.
check_entry() {
    local entry=$1 name wm_class app_id classes pid
    name=$(basename "$entry" .desktop)
    wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
    [ -n "$wm_class" ] || fail "$entry has no StartupWMClass"
    local exec_line
    exec_line=$(sed -n 's/^Exec=//p' "$entry")
    local -a command
    read -ra command <<<"$exec_line"
    command[0]="$scratch/prefix/bin/${command[0]}"

    # Wayland: the client's own protocol log shows the app id it sets.
    WAYLAND_DISPLAY=vellisk-identity QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client \
        "${command[@]}" 2>"$scratch/wayland-$name.log" &
    pid=$!
    started+=($pid)
    wait_for grep -q 'xdg_toplevel@[0-9]*\.set_app_id(' "$scratch/wayland-$name.log" \
        || fail "$exec_line set no app id under Wayland: $(grep -v '^\[' "$scratch/wayland-$name.log" | head -20)"
    app_id=$(sed -n 's/.*xdg_toplevel@[0-9]*\.set_app_id("\(.*\)").*/\1/p' "$scratch/wayland-$name.log" | sort -u)
    stop $pid
    [ "$app_id" = "$name" ] || fail "$exec_line: Wayland app id '$app_id' is not the entry's name '$name'"

    # X11: the class half of each top-level window's WM_CLASS.
    DISPLAY=$x_display QT_QPA_PLATFORM=xcb "${command[@]}" 2>"$scratch/x11-$name.log" &
    pid=$!
    started+=($pid)
    wait_for has_window_class || fail "$exec_line: no window with a class under X11: $(cat "$scratch/x11-$name.log")"
    classes=$(window_classes)
    stop $pid
    [ "$classes" = "$wm_class" ] || fail "$exec_line: X11 window class '$classes' is not the entry's StartupWMClass '$wm_class'"
    wait_for no_window_class || fail "$exec_line: its window outlived it"
    echo "$exec_line: app id $app_id, window class $classes: both match ${entry##*/}"
}

# Both windows' entries: the colour-code window's and the workbench's.
for entry in "${entries[@]}"; do
    check_entry "$entry"
done
rm -rf "$scratch/prefix"
