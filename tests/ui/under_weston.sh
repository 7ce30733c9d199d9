#!/bin/sh
# Runs a command as a client of a private, headless Wayland compositor (weston)
# on Qt's Wayland platform, and exits with the command's exit code.
# Usage: under_weston.sh COMMAND [ARGUMENT...]
set -u
runtime=$(mktemp -d)
chmod 700 "$runtime"
socket=velmora-test-$$
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket="$socket" \
    --idle-time=0 >"$runtime/weston.log" 2>&1 &
compositor=$!

tries=0
until [ -S "$runtime/$socket" ]; do
    tries=$((tries + 1))
    if [ "$tries" -ge 300 ] || ! kill -0 "$compositor" 2>/dev/null; then
        echo "weston did not start:" >&2
        cat "$runtime/weston.log" >&2
        kill "$compositor" 2>/dev/null
        rm -rf "$runtime"
        exit 1
    fi
    sleep 0.1
done

XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland "$@"
status=$?
kill "$compositor" 2>/dev/null
wait "$compositor" 2>/dev/null
rm -rf "$runtime"
exit "$status"
