#!/bin/sh
# Runs the program under a real window manager on the current X display and
# checks that the window manager's frame, title bar included, stands in the
# middle of the work area: first for the window, then for the message box that
# rejected input brings up. Closes the box with Enter and the window as the
# window manager's close button does, and expects exit code 0.
# Usage: centred_under_window_manager.sh PATH-TO-VELMORA PATH-TO-CLOSE_WINDOW WM-COMMAND...
# In a cross build both programs are the target's: CROSSCOMPILING_EMULATOR then
# holds the command line that runs them (qemu-user), and is empty otherwise.
set -u
velmora=$1
close_window=$2
shift 2
emulator=${CROSSCOMPILING_EMULATOR:-}

fail() {
    echo "$*" >&2
    [ -n "${program:-}" ] && kill "$program" 2>/dev/null
    [ -n "${manager:-}" ] && kill "$manager" 2>/dev/null
    exit 1
}

# Every number of a property on the root window or on a window, as "a b c ...".
property() {
    xprop "$@" | sed -n 's/^[^=]*= *//p' | tr -d ',' | head -n 1
}

# Prints how far, in pixels, the centre of a window's frame stands from the
# centre of the work area, as "dx dy"; the frame is the window grown by the
# _NET_FRAME_EXTENTS its window manager announces (left, right, top, bottom).
# Where a property has fewer numbers than are read (none, when the window
# manager announces no extents), the zeros after it fill in.
frame_offset() {
    read -r left right top bottom _ <<EOF
$(property -id "$1" _NET_FRAME_EXTENTS) 0 0 0 0
EOF
    read -r x y w h <<EOF
$(xwininfo -id "$1" | awk '
    /Absolute upper-left X/ { x = $4 }
    /Absolute upper-left Y/ { y = $4 }
    /^ *Width:/ { w = $2 }
    /^ *Height:/ { h = $2 }
    END { print x, y, w, h }')
EOF
    read -r area_x area_y area_width area_height _ <<EOF
$(property -root _NET_WORKAREA) 0 0 0 0
EOF
    # Twice the centres, so that half pixels stay whole numbers.
    dx=$(((2 * (x - left) + w + left + right - (2 * area_x + area_width)) / 2))
    dy=$(((2 * (y - top) + h + top + bottom - (2 * area_y + area_height)) / 2))
    echo "$dx $dy"
}

# Waits up to five seconds for the frame of a window to come within 2 px of the
# centre of the work area in both directions.
expect_centred() {
    target=$1 what=$2 tries=0
    while :; do
        read -r across down <<EOF
$(frame_offset "$target")
EOF
        if [ "${across#-}" -le 2 ] && [ "${down#-}" -le 2 ]; then
            echo "$what frame centred: $across px across, $down px down from the middle"
            return 0
        fi
        tries=$((tries + 1))
        [ "$tries" -ge 50 ] && fail "$what frame is $across px across and $down px down from the middle"
        sleep 0.1
    done
}

"$@" >/dev/null 2>&1 &
manager=$!
tries=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    tries=$((tries + 1))
    [ "$tries" -ge 100 ] && fail "the window manager ($*) did not start"
    sleep 0.1
done

# $emulator is a command line to split into words.
# shellcheck disable=SC2086
$emulator "$velmora" &
program=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Velmora$' | head -n 1)
[ -n "$window" ] || fail "the window did not appear"
expect_centred "$window" "the window's"

# Letters in the first field, then a click on "Calculate My Rating" (Panel1 at
# 229, the button at 48, 8 in it, 145 x 33), bring up the message box.
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
xdotool type --delay 20 abc
eval "$(xwininfo -id "$window" | awk '
    /Absolute upper-left X/ { print "x=" $4 }
    /Absolute upper-left Y/ { print "y=" $4 }')"
xdotool mousemove $((x + 48 + 72)) $((y + 229 + 8 + 16)) click 1
# xdotool matches names without regard to case, so the box, captioned
# "velmora", is told from the window by its id.
other_visible_window() {
    xdotool search --onlyvisible --name '^velmora$' 2>/dev/null | grep -vx "$window" | head -n 1
}
tries=0
until box=$(other_visible_window) && [ -n "$box" ]; do
    tries=$((tries + 1))
    [ "$tries" -ge 300 ] && fail "the message box did not appear"
    sleep 0.1
done
expect_centred "$box" "the message box's"

xdotool key Return
tries=0
while [ -n "$(other_visible_window)" ]; do
    tries=$((tries + 1))
    [ "$tries" -ge 100 ] && fail "Enter did not close the message box"
    sleep 0.1
done

# shellcheck disable=SC2086
$emulator "$close_window" "$window" || fail "could not ask the window to close"
tries=0
while kill -0 "$program" 2>/dev/null && [ "$tries" -lt 600 ]; do
    sleep 0.1
    tries=$((tries + 1))
done
kill -0 "$program" 2>/dev/null && fail "the program kept running after its window was closed"
wait "$program"
status=$?
program=
kill "$manager" 2>/dev/null
[ "$status" -eq 0 ] || fail "the program ended with exit code $status"
echo "window $window closed, exit code 0"
