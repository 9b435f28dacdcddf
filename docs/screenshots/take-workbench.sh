#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the workbench's screenshots in this folder, every page under GTK's
# Adwaita scheme (workbench-*.png) and its dark variant (dark-workbench-*.png),
# from a real window on an Xvfb server of its own under Openbox, with inputs
# a user might have left on each page.
#   bash docs/screenshots/take-workbench.sh [PROGRAM [FOLDER]]
# Needs what take.sh needs.
set -eu

program=$(realpath "${1:-build/app/vellisk}")
folder=$(realpath "${2:-$(dirname "$0")}")
. "$(dirname "$0")/desktop.sh"
start_desktop take-workbench.sh 1280x1024

mkdir -p "$work/config/gtk-3.0" "$work/config/Vellisk"
printf '[Settings]\ngtk-cursor-blink=false\n' >"$work/config/gtk-3.0/settings.ini"
export XDG_CONFIG_HOME="$work/config"
printf '# My drawer\n10 4\n22 2\n47\n100 4\n220 3\n470\n1k 4\n2k2 2\n4k7\n10k 4\n47k 1\n100k\n' >"$work/drawer.txt"

# Inputs a user might have left on each page.
settings() {
    cat >"$work/config/Vellisk/Workbench.ini" <<INI
[window]
geometry=
page=0

[find]
findTarget=1234
findSeries=E12
findParts=3

[divider]
divForm=Regulator (feedback pin)
divRef=0.8
divOut=3.3
divSeries=E96

[markings]
markInput=yellow violet red gold
markValue=4k7
markTolerance=5%

[measured]
measReading=4.63k
measAccuracy=0.5%
measCode=yellow violet red gold
INI
}

window() { xdotool search --sync --onlyvisible --name "^$1\$" | head -n1; }
shoot() {
    xdotool mousemove 0 0
    sleep 0.8
    import -silent -frame -window "$1" "$2"
}

run() { # SCHEME PREFIX
    settings
    GTK_THEME=$1 QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME=gtk3 "$program" workbench --stock "$work/drawer.txt" \
        >"$work/$2program.log" 2>&1 &
    local pid=$!
    local main
    main=$(window "Vellisk Workbench")
    xdotool windowactivate --sync "$main"
    sleep 0.5
    local number=1
    for page in find divider markings measured parts; do
        xdotool key --clearmodifiers "ctrl+$number"
        shoot "$main" "$folder/${2}workbench-$page.png"
        number=$((number + 1))
    done
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

run Adwaita ""
run Adwaita:dark dark-
echo "take-workbench.sh: screenshots written to $folder"
