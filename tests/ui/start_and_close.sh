#!/bin/sh
# Starts the program on the current X display, waits until its window is shown,
# closes that window as a window manager would and expects exit code 0.
# Usage: start_and_close.sh PATH-TO-VELMORA PATH-TO-CLOSE_WINDOW
# In a cross build both are the target's programs: CROSSCOMPILING_EMULATOR then
# holds the command line that runs them (qemu-user), and is empty otherwise.
set -u
velmora=$1
close_window=$2
emulator=${CROSSCOMPILING_EMULATOR:-}

# $emulator is a command line to split into words.
# shellcheck disable=SC2086
$emulator "$velmora" &
pid=$!

window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Velmora$' | head -n 1)
if [ -z "$window" ]; then
    echo "the window did not appear" >&2
    kill "$pid" 2>/dev/null
    exit 1
fi

# shellcheck disable=SC2086
if ! $emulator "$close_window" "$window"; then
    kill "$pid" 2>/dev/null
    exit 1
fi

# Give the program up to a minute to end; a program that ignores the request is a failure.
tries=0
while kill -0 "$pid" 2>/dev/null && [ "$tries" -lt 600 ]; do
    sleep 0.1
    tries=$((tries + 1))
done
if kill -0 "$pid" 2>/dev/null; then
    echo "the program kept running after its window was closed" >&2
    kill "$pid"
    exit 1
fi

wait "$pid"
status=$?
if [ "$status" -ne 0 ]; then
    echo "the program ended with exit code $status" >&2
    exit 1
fi
echo "window $window closed, exit code 0"
