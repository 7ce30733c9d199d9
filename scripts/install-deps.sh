#!/usr/bin/env bash
# Installs, from Debian's packages, whatever the build, the tests and the tools
# around them need and this machine lacks. Does nothing when all is present, so
# it runs without root on a machine that already has everything.
set -euo pipefail

packages=(
    # build
    cmake ninja-build g++ pkgconf
    # rating logic tests and benchmarks
    libgtest-dev libgmock-dev libbenchmark-dev
    # fuzzing and sanitizers
    clang libclang-rt-dev
    # start-up benchmark: peak memory, and the X DAMAGE extension to see the first drawing
    time libxdamage-dev
    # the window
    qt6-base-dev qt6-base-dev-tools libgl-dev fonts-liberation2
    # tests and screenshots in a virtual X server
    xvfb xauth x11-apps x11-utils xdotool imagemagick libx11-dev
    # desktop metadata and packaging checks
    desktop-file-utils appstream lintian dpkg-dev file
)

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
if [[ $(id -u) -ne 0 ]]; then
    echo "These Debian packages are missing; run this as root (or with sudo) to install them." >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
