# shellcheck shell=bash
# Sourced by scripts/cross-windows.sh: a Wine prefix of the build's own, the
# Windows programs' libraries on Wine's search path, and one Wine server kept
# running for all the programs of a run.

# Windows form of a path of this machine (Wine's drive Z: is the root).
windows_path() {
    local path=$1
    path=${path//\//\\}
    echo "Z:$path"
}

# Sets up the environment every Wine program of this run shares:
#   use_wine PREFIX_FOLDER LIBRARY_FOLDER...
# The library folders (Qt's DLLs, the compiler's runtime) go on Wine's PATH.
use_wine() {
    export WINEPREFIX=$1
    shift
    export WINEARCH=win64
    # No debugging chatter; no offer to install Mono or Gecko, which nothing here uses.
    export WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree,mshtml="
    local folder path=""
    for folder in "$@"; do
        path+="${path:+;}$(windows_path "$folder")"
    done
    export WINEPATH=$path
    wine_program=/usr/lib/wine/wine64
}

# Creates the prefix on first use. wineboot returns while Wine's services are
# still filling the new prefix; they are waited for, so that start_wine, which
# ends every Wine process, cannot leave it half written.
create_wine_prefix() {
    mkdir -p "$WINEPREFIX"
    if [[ ! -f "$WINEPREFIX/system.reg" ]]; then
        "$wine_program" wineboot --init >/dev/null 2>&1
        wineserver -w
    fi
}

# Starts one persistent Wine server and runs a first program, so that the
# tests do not each pay for starting Wine's services (several seconds apiece),
# and what the registry says of the environment and the display holds for all
# that follows. stop_wine ends the server.
start_wine() {
    # A server still running (wineboot's, or one left behind) would refuse a
    # second one: it is ended first.
    wineserver -k 2>/dev/null || true
    wineserver -w
    wineserver -p
    "$wine_program" cmd /c exit >/dev/null 2>&1
}

stop_wine() {
    wineserver -k 2>/dev/null || true
}

# Sets a value in the current Wine user's registry.
#   wine_registry KEY NAME TYPE DATA
wine_registry() {
    "$wine_program" reg add "$1" /v "$2" /t "$3" /d "$4" /f >/dev/null 2>&1
}

# Starts a virtual X server for Wine's windows and points DISPLAY at it;
# stop_virtual_display ends it.
start_virtual_display() {
    local number_file
    number_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$number_file" 2>/dev/null &
    xvfb_pid=$!
    local tries=0
    while [[ ! -s "$number_file" ]] && ((tries < 100)); do
        sleep 0.1
        tries=$((tries + 1))
    done
    [[ -s "$number_file" ]] || { echo "Xvfb did not start" >&2; return 1; }
    DISPLAY=:$(head -n1 "$number_file")
    export DISPLAY
    rm -f "$number_file"
}

stop_virtual_display() {
    [[ -z "${xvfb_pid:-}" ]] || kill "$xvfb_pid" 2>/dev/null || true
}
