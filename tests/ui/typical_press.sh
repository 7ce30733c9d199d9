#!/bin/sh
# Starts the program on the current X display and does a typical press as a
# user would: clicks into each field and types 20, 12, 4 and 1800, clicks
# "Calculate My Rating", then selects the results area's text and copies it
# (Ctrl+A, Ctrl+C). The copied text must be exactly the three lines of that
# press. Prints how long the window took to show. Needs xdotool and xclip; a
# screenshot, taken with nothing selected, needs ImageMagick's import.
# Usage: typical_press.sh PATH-TO-VELMORA [SCREENSHOT.png]
# In a cross build the program is the target's: CROSSCOMPILING_EMULATOR then
# holds the command line that runs it (qemu-user, Wine), and is empty otherwise.
# SCALE_PERCENT gives the display scaling the window is drawn at (default 100).
set -u
velmora=$1
screenshot=${2:-}
emulator=${CROSSCOMPILING_EMULATOR:-}
scale=${SCALE_PERCENT:-100}

expected="You've won 70% of your games.
Your rating is between 1946 and 1953 elo.
You're a strong club player!"

now_ms() { echo $(($(date +%s%N) / 1000000)); }

started=$(now_ms)
# $emulator is a command line to split into words.
# shellcheck disable=SC2086
$emulator "$velmora" &
pid=$!
stop() {
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
}

# Polled rather than xdotool's --sync, which looks only twice a second.
window=
tries=0
while [ -z "$window" ] && [ "$tries" -lt 1200 ]; do
    window=$(xdotool search --onlyvisible --name '^Velmora$' 2>/dev/null | head -n 1)
    [ -n "$window" ] || sleep 0.05
    tries=$((tries + 1))
done
if [ -z "$window" ]; then
    echo "the window did not appear" >&2
    stop
    exit 1
fi
echo "window shown after $(($(now_ms) - started)) ms"

# Positions inside the window, from the form's layout at 96 dpi, scaled: the
# centres of edtGames, edtWon, edtDraw and edtOpponent, of BitBtn1 and of
# memoInfo.
click_at() {
    xdotool mousemove --window "$window" $(($1 * scale / 100)) $(($2 * scale / 100)) click 1
}
type_into() {
    click_at "$1" "$2"
    xdotool type --delay 20 "$3"
}
type_into 168 26 20
type_into 168 50 12
type_into 168 74 4
type_into 168 98 1800
click_at 120 253
click_at 120 174
xdotool key ctrl+a ctrl+c

# The events queue up while an emulated program catches up, so the clipboard is
# read until it holds the result, for at most a minute.
copied=
tries=0
while [ "$copied" != "$expected" ] && [ "$tries" -lt 120 ]; do
    sleep 0.5
    copied=$(timeout 5 xclip -o -selection clipboard 2>/dev/null)
    tries=$((tries + 1))
done
if [ -n "$screenshot" ]; then
    # The picture shows the window as after the press, with nothing selected:
    # a click into the results area ends the selection, one into the first
    # field takes the focus from it.
    click_at 120 174
    click_at 168 26
    sleep 1
    import -window root "$screenshot"
fi
stop
if [ "$copied" != "$expected" ]; then
    echo "the results area holds:" >&2
    printf '%s\n' "$copied" >&2
    echo "instead of:" >&2
    printf '%s\n' "$expected" >&2
    exit 1
fi
echo "the typical press shows:"
printf '%s\n' "$copied"
