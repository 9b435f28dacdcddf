# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by take.sh and take-workbench.sh: checks their tools, makes $work
# (removed on exit with everything started) and starts an Xvfb server of its
# own at the given screen size under Openbox, exporting DISPLAY.
#   start_desktop NAME WIDTHxHEIGHT
start_desktop() {
    local name=$1 size=$2
    for tool in Xvfb openbox xprop xdotool import; do
        command -v "$tool" >/dev/null || { echo "$name: $tool is not installed" >&2; exit 1; }
    done

    work=$(mktemp -d "${TMPDIR:-/tmp}/vellisk-shots.XXXXXX")
    pids=()
    trap finish_desktop EXIT

    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    pids+=($!)
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
    export DISPLAY=":$(head -n1 "$work/display")"
    HOME="$work" openbox --sm-disable >"$work/openbox.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.1
    done
}

finish_desktop() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
