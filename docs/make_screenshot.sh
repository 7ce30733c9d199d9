#!/usr/bin/env bash
# Renews the screenshots in docs/: starts the built program in a virtual X server
# at 1x, 1.5x and 2x scale, types a typical series of games, presses the button
# from the keyboard and takes the window. screenshot.png is the 1x one the README
# shows. Needs a build in build/ (scripts/run.sh or scripts/test.sh) and the
# tools scripts/install-deps.sh installs. After scripts/test.sh, which also
# builds build/tests/ui/window_in_palette, it takes the window under a light and
# a dark palette too (screenshot-light.png, screenshot-dark.png), where the
# king on the button must stand out from either face. Last it opens
# docs/chooser-games.pgn, a club's season in which nobody plays every game, and
# takes the player chooser (chooser.png).
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ -z "${VELMORA_IN_XVFB:-}" ]]; then
    exec env VELMORA_IN_XVFB=1 xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

export QT_QPA_PLATFORM=xcb
program=${1:-build/ui/velmora}

# take SCALE FILE [PROGRAM [ARGUMENTS...]]
take() {
    local scale=$1 file=$2
    shift 2
    (($# > 0)) || set -- "$program"
    QT_SCALE_FACTOR=$scale "$@" &
    local pid=$!
    local window
    window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Velmora$' | head -n 1)
    # Without a window manager nobody gives the new window the keyboard focus.
    xdotool windowfocus --sync "$window"
    for value in 20 12 4 1800; do
        xdotool type --delay 20 "$value"
        xdotool key Tab
    done
    # From the results area, Tab goes on to "Calculate My Rating"; Space presses it.
    xdotool key Tab space
    sleep 0.5
    xwd -silent -id "$window" | convert xwd:- "png:docs/$file"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "Wrote docs/$file"
}

take 1 screenshot.png
take 1.5 screenshot-1.5x.png
take 2 screenshot-2x.png

in_palette=build/tests/ui/window_in_palette
if [[ -x "$in_palette" ]]; then
    take 1 screenshot-light.png "$in_palette" light
    take 1 screenshot-dark.png "$in_palette" dark
fi

# take_chooser FILE: the chooser the program opens over its window for a file
# named on its command line.
take_chooser() {
    local file=$1
    "$program" docs/chooser-games.pgn &
    local pid=$!
    local chooser
    chooser=$(timeout 30 xdotool search --sync --onlyvisible --name '^Choose a Player$' | head -n 1)
    xdotool windowfocus --sync "$chooser"
    sleep 0.5
    xwd -silent -id "$chooser" | convert xwd:- "png:docs/$file"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "Wrote docs/$file"
}

take_chooser chooser.png
