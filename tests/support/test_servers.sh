# SPDX-License-Identifier: GPL-3.0-or-later
# What the runners that start a display server of their own share; sourced.

skip() {
    echo "SKIPPED: $*" >&2
    exit 77
}

# Ends a server: politely first, then for good after five seconds.
stop() {
    local pid=$1
    [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null || return 0
    kill "$pid" 2>/dev/null
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
}

# Waits up to ten seconds for COMMAND to succeed while the server PID runs;
# returns COMMAND's last answer.
wait_until() {
    local pid=$1
    shift
    for _ in $(seq 100); do
        "$@" && return 0
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    "$@"
}

# Starts Xvfb on a free display (it writes the number once it listens), with
# its files in DIR; sets xvfb_pid and exports DISPLAY, or skips.
start_xvfb() {
    local dir=$1
    timeout 120 Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
    xvfb_pid=$!
    wait_until "$xvfb_pid" test -s "$dir/display" || skip "Xvfb did not start here"
    export DISPLAY=":$(head -n1 "$dir/display")"
}
