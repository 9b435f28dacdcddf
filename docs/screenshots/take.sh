#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the screenshots in this folder as a user sees the program: a real
# window on an Xvfb server of its own under Openbox, driven by keyboard and
# mouse, under GTK's Adwaita scheme (decoder.png, encoder.png) and its dark
# variant (dark-decoder.png, dark-encoder.png, dark-about.png).
#   bash docs/screenshots/take.sh [PROGRAM [FOLDER]]
# Needs xvfb, openbox, x11-utils, xdotool, imagemagick and
# qt6-gtk-platformtheme (the scheme reaches Qt through its GTK platform theme).
set -eu

program=$(realpath "${1:-build/app/vellisk}")
folder=$(realpath "${2:-$(dirname "$0")}")
. "$(dirname "$0")/desktop.sh"
start_desktop take.sh 1024x768

# A steady caret: the same pictures every time.
mkdir -p "$work/config/gtk-3.0"
printf '[Settings]\ngtk-cursor-blink=false\n' >"$work/config/gtk-3.0/settings.ini"
export XDG_CONFIG_HOME="$work/config"

# Waits for the window titled exactly $1 and prints its id.
window() { xdotool search --sync --onlyvisible --name "^$1\$" | head -n1; }
# Replaces a list's or box's whole text by typing, as a user does; a list
# completes the typed start to its item.
retype() { xdotool key --clearmodifiers ctrl+a; xdotool type --delay 60 "$1"; }
# The window with its frame, once the panels' timers have ticked.
shoot() {
    xdotool mousemove 0 0
    sleep 0.6
    import -silent -frame -window "$1" "$2"
}

# Menu bar and panel offsets inside the main window, in pixels.
menu_height=20
encoder_left=8
encoder_top=$(( menu_height + 8 ))

run() { # SCHEME PREFIX
    GTK_THEME=$1 QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME=gtk3 "$program" >"$work/$2program.log" 2>&1 &
    local pid=$!
    local main
    main=$(window Vellisk)
    xdotool windowactivate --sync "$main"
    sleep 0.5

    # The decoder opens with the tolerance list focused; Tab walks back through
    # the multiplier and the band lists.
    retype 5; xdotool key Tab
    retype 2; xdotool key Tab
    retype 7; xdotool key Tab
    retype 4; xdotool key End
    shoot "$main" "$folder/${2}decoder.png"

    # The menu bar's switch item, then the value, its nearest E12 value and
    # the tolerance.
    xdotool mousemove --window "$main" 263 $(( menu_height / 2 )) click 1
    sleep 0.3
    xdotool mousemove --window "$main" $(( encoder_left + 68 )) $(( encoder_top + 42 )) click 1
    retype 4500
    xdotool mousemove --window "$main" $(( encoder_left + 240 )) $(( encoder_top + 38 )) click 1
    xdotool mousemove --window "$main" $(( encoder_left + 460 )) $(( encoder_top + 50 )) click 1
    retype 10; xdotool key End
    shoot "$main" "$folder/${2}encoder.png"

    if [ -n "$2" ]; then
        # Help, then its third item.
        xdotool mousemove --window "$main" 57 $(( menu_height / 2 )) click 1
        sleep 0.3
        xdotool key Down Down Down Return
        local about
        about=$(window "About Vellisk")
        shoot "$about" "$folder/${2}about.png"
    fi
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

run Adwaita ""
run Adwaita:dark dark-
echo "take.sh: screenshots written to $folder"
