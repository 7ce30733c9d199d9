#!/usr/bin/env bash
# Renews docs/screenshot.png: starts the built program in a virtual X server,
# types a typical series of games, presses the button with the mouse and takes
# the window. Needs a build in build/ (scripts/run.sh or scripts/test.sh) and the
# tools scripts/install-deps.sh installs.
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ -z "${VELMORA_IN_XVFB:-}" ]]; then
    exec env VELMORA_IN_XVFB=1 xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

export QT_QPA_PLATFORM=xcb
program=${1:-build/ui/velmora}
"$program" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Velmora$' | head -n 1)
# Without a window manager nobody gives the new window the keyboard focus.
xdotool windowfocus --sync "$window"
for value in 20 12 4 1800; do
    xdotool type --delay 20 "$value"
    xdotool key Tab
done
eval "$(xdotool getwindowgeometry --shell "$window")"
# The middle of "Calculate My Rating": Panel1 starts at 229, the button at 48, 8.
xdotool mousemove $((X + 48 + 72)) $((Y + 229 + 8 + 16)) click 1
sleep 0.5
xwd -silent -id "$window" | convert xwd:- png:docs/screenshot.png
echo "Wrote docs/screenshot.png"
