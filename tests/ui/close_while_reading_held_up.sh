#!/bin/sh
# Starts the program on the current X display with a named pipe that nobody
# writes to: opening it holds the reading up in the system for good. Once the
# reading's progress shows, closes the window as a window manager would, and
# expects the program to end, with exit code 0, though the reading never will.
# Usage: close_while_reading_held_up.sh PATH-TO-VELMORA PATH-TO-CLOSE_WINDOW
# CROSSCOMPILING_EMULATOR as in start_and_close.sh.
set -u
velmora=$1
close_window=$2
emulator=${CROSSCOMPILING_EMULATOR:-}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
pipe=$scratch/games.pgn
mkfifo "$pipe"

# shellcheck disable=SC2086
$emulator "$velmora" "$pipe" &
pid=$!

# The window and, after the reading has waited a second, its progress: two
# windows of the program's name. The window is the one not opened over another.
window=""
tries=0
while [ -z "$window" ] && [ "$tries" -lt 600 ]; do
    shown=$(xdotool search --onlyvisible --name '^Velmora$' 2>/dev/null)
    if [ "$(echo "$shown" | grep -c .)" -ge 2 ]; then
        for candidate in $shown; do
            if ! xprop -id "$candidate" WM_TRANSIENT_FOR | grep -q 'window id'; then
                window=$candidate
            fi
        done
    fi
    [ -n "$window" ] || sleep 0.1
    tries=$((tries + 1))
done
if [ -z "$window" ]; then
    echo "the window and the reading's progress did not appear" >&2
    kill "$pid" 2>/dev/null
    exit 1
fi

# shellcheck disable=SC2086
if ! $emulator "$close_window" "$window"; then
    kill "$pid" 2>/dev/null
    exit 1
fi

# Up to a minute, only so that a program that hangs fails rather than hangs.
tries=0
while kill -0 "$pid" 2>/dev/null && [ "$tries" -lt 600 ]; do
    sleep 0.1
    tries=$((tries + 1))
done
if kill -0 "$pid" 2>/dev/null; then
    echo "the program kept running after its window was closed, waiting for the reading" >&2
    kill -9 "$pid"
    exit 1
fi

wait "$pid"
status=$?
if [ "$status" -ne 0 ]; then
    echo "the program ended with exit code $status" >&2
    exit 1
fi
echo "window $window closed during a reading held up in opening; exit code 0"
