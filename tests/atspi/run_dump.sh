#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the program under Xvfb with the AT-SPI bus and prints what a screen
# reader reads from it (see dump.py). Usage: run_dump.sh path/to/vellisk
set -euo pipefail
program=$(realpath "${1:?usage: run_dump.sh path/to/vellisk}")
here=$(dirname "$(realpath "$0")")
display=:${VELLISK_DISPLAY:-97}

Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
sleep 1

DISPLAY=$display dbus-run-session -- bash -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    bus=$!
    sleep 1
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 "$0" &
    app=$!
    /usr/bin/python3 "$1/dump.py"
    status=$?
    kill $app $bus 2>/dev/null || true
    exit $status
' "$program" "$here"
