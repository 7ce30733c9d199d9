#!/usr/bin/env bash
# Checks the Windows zip and installer under Wine as a user would use them,
# with nothing on Wine's search path, in the Wine prefix and on the X display
# that scripts/cross-windows.sh set up:
#   - the zip, unpacked into a folder of any name, runs from there: a typical
#     press in its window with real key and mouse input, at 100 % and at 150 %
#     display scaling, the results read back and a screenshot of each kept;
#   - the installer installs silently (/S): the program, its libraries and its
#     Start-menu entry are there, and the installed program shows its window;
#   - its uninstaller, silent too, leaves nothing behind.
#   bash scripts/windows/check-packages.sh BUILD_FOLDER ZIP INSTALLER
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/lib/cross.sh
source scripts/lib/wine.sh
build=$1 zip=$2 installer=$3
wine_program=/usr/lib/wine/wine64
: "${WINEPREFIX:?needs the Wine prefix of scripts/cross-windows.sh}" "${DISPLAY:?needs an X display}"

press_in() {
    local program=$1 scale=$2
    # Windows' display scaling is the desktop's dots per inch; each scaling
    # starts a fresh Wine server, which reads it at start.
    wine_registry 'HKCU\Control Panel\Desktop' LogPixels REG_DWORD $((96 * scale / 100))
    wineserver -k 2>/dev/null || true
    wineserver -w
    wineserver -p
    SCALE_PERCENT=$scale CROSSCOMPILING_EMULATOR=$wine_program \
        sh tests/ui/typical_press.sh "$program" "$build/typical-press-$scale.png"
    # The window alone, for docs/ (the screen around it is black).
    convert "$build/typical-press-$scale.png" -trim +repage "$build/windows-$scale.png"
}

# The program carries its icon and its version information (Explorer's
# properties, the taskbar): a resource section with the version's texts.
check_resources() {
    local program=$1 text
    x86_64-w64-mingw32-objdump -h "$program" | grep -q '\.rsrc' ||
        { echo "$program has no resources" >&2; return 1; }
    for text in ProductName Velmora FileVersion "GNU General Public License"; do
        strings -e l "$program" | grep -q "$text" ||
            { echo "$program's version information lacks \"$text\"" >&2; return 1; }
    done
}

check_zip() {
    local folder=$build/unzipped/any\ folder
    rm -rf "$build/unzipped"
    mkdir -p "$folder"
    unzip -q "$zip" -d "$folder"
    local program
    program=$(echo "$folder"/velmora-*/velmora.exe)
    [[ -f "$program" ]] || { echo "the zip holds no velmora.exe in its folder" >&2; return 1; }
    echo "The zip holds: $(cd "$(dirname "$program")" && find . -type f | sort | paste -sd' ')"
    echo "unpacked: $(du -sh "$(dirname "$program")" | cut -f1)"
    check_resources "$program"
    press_in "$program" 100
    press_in "$program" 150
    wine_registry 'HKCU\Control Panel\Desktop' LogPixels REG_DWORD 96
}

# Where the installer puts things: the 64-bit Program Files for an
# administrator (which Wine's user is), and the Start menu for all users.
install_folder="$WINEPREFIX/drive_c/Program Files/Velmora"
start_menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Velmora"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Velmora'

# Starts an installed program and waits for its window, then ends it.
shows_window() {
    "$wine_program" "$1" >/dev/null 2>&1 &
    local pid=$! window
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Velmora$' | head -n 1)
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    [[ -n "$window" ]] || { echo "$1 showed no window" >&2; return 1; }
    echo "$1 shows its window."
}

check_installer() {
    "$wine_program" "$installer" /S
    local installed
    for installed in velmora.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll platforms/qwindows.dll \
        styles/qwindowsvistastyle.dll Uninstall.exe; do
        [[ -f "$install_folder/$installed" ]] ||
            { echo "not installed: $install_folder/$installed" >&2; return 1; }
    done
    [[ -f "$start_menu/Velmora.lnk" ]] || { echo "no Start-menu entry in $start_menu" >&2; return 1; }
    "$wine_program" reg query "$uninstall_key" >/dev/null 2>&1 ||
        { echo "Windows does not list Velmora as installed" >&2; return 1; }
    shows_window "$install_folder/velmora.exe"
}

check_uninstaller() {
    "$wine_program" "$install_folder/Uninstall.exe" /S
    # The uninstaller runs on as a copy of itself, which removes the folder.
    local tries=0
    while [[ -e "$install_folder" || -e "$start_menu" ]] && ((tries < 120)); do
        sleep 0.5
        tries=$((tries + 1))
    done
    [[ ! -e "$install_folder" ]] || { echo "left behind: $(find "$install_folder")" >&2; return 1; }
    [[ ! -e "$start_menu" ]] || { echo "left behind: $start_menu" >&2; return 1; }
    if "$wine_program" reg query "$uninstall_key" >/dev/null 2>&1; then
        echo "Windows still lists Velmora as installed" >&2
        return 1
    fi
    echo "The uninstaller left nothing behind."
}

trap print_step_times EXIT
timed_step "the zip: a typical press at 100 % and 150 % from any folder" check_zip
timed_step "the installer, silent" check_installer
timed_step "the uninstaller, silent" check_uninstaller
