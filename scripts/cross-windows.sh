#!/usr/bin/env bash
# Cross-builds Velmora for 64-bit Windows with Debian's mingw-w64 compilers and
# proves it under Wine: GMP, MPFR and Qt's qtbase are built for Windows from
# Debian's own source packages and kept in the user's cache
# (~/.cache/velmora/windows, one folder per library and build key), then the
# program and every test are built and the tests run under Wine through CTest;
# last come the portable zip and the installer, each installed and started
# under Wine, and a typical press in the real window in a virtual X server.
# Installs what is missing.
#   bash scripts/cross-windows.sh
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/packages.sh
source scripts/lib/cross.sh
source scripts/lib/windows-deps.sh
trap print_step_times EXIT

host_packages=(
    # the cross compiler and the build machine's tools
    cmake ninja-build pkgconf dpkg-dev g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix
    # GMP's and MPFR's build systems, regenerated from Debian's sources
    m4 autoconf automake libtool
    # Qt's host tools (moc, uic, rcc), the same version as the Windows Qt
    qt6-base-dev qt6-base-dev-tools perl
    # the source packages' versions are those of the build machine's
    libmpfr-dev libgmp-dev
    # the tests' GoogleTest, built from its sources for Windows
    googletest
    # Wine, 64-bit, in a virtual X server; driven and read back as a user would
    wine wine64 fonts-wine xvfb xauth x11-utils xdotool xclip imagemagick
    # the zip and the installer
    zip unzip nsis
)
timed_step "install the build machine's tools" install_missing_packages "${host_packages[@]}"
timed_step "add Debian's source packages" enable_source_packages libgmp-dev libmpfr-dev qt6-base-dev

read -ra gmp_source <<<"$(source_of libgmp-dev)"
read -ra mpfr_source <<<"$(source_of libmpfr-dev)"
read -ra qt_source <<<"$(source_of qt6-base-dev)"
gmp_options=()
mpfr_options=()
qt_options_file=scripts/windows/qt-configure.options
compiler=$(compiler_identity)

timed_step "GMP ${gmp_source[1]} for Windows" cached_build gmp \
    "$(build_key "${gmp_source[@]}" "$compiler" "${gmp_options[@]}" "$gmp_recipe")" build_gmp
timed_step "MPFR ${mpfr_source[1]} for Windows" cached_build mpfr \
    "$(build_key "${mpfr_source[@]}" "$compiler" "$prefix_gmp" "${mpfr_options[@]}" \
        "$mpfr_recipe")" build_mpfr
timed_step "Qt ${qt_source[1]} for Windows" cached_build qt \
    "$(build_key "${qt_source[@]}" "$compiler" "$(read_options "$qt_options_file")" \
        "$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)" "$qt_recipe")" build_qt
timed_step "GoogleTest for Windows" cached_build gtest \
    "$(build_key "$(dpkg-query -W -f='${Version}' googletest)" "$compiler" "$gtest_recipe")" build_gtest

source scripts/lib/wine.sh
build=build-windows
jobs=$(nproc)
((jobs <= 2)) || jobs=2

# The compiler's runtime (libstdc++, libgcc, winpthread), which Qt's libraries
# load too: its folders, for the tests in the build tree.
runtime_folders=()
for library in libstdc++-6.dll libwinpthread-1.dll; do
    runtime_folders+=("$(dirname "$("$windows_triple-g++-posix" -print-file-name="$library")")")
done
use_wine "$PWD/$build/wine" "$prefix_qt/bin" "${runtime_folders[@]}"
trap 'stop_wine; stop_virtual_display; print_step_times' EXIT
# Wine keeps QT_* variables from its programs; Windows programs take their
# environment from the registry too. The offscreen platform of the window's
# tests finds its fonts there: Wine's own, which stand in for Windows' fonts
# ("MS Sans Serif" among them).
set_up_wine() {
    start_virtual_display
    create_wine_prefix
    wine_registry 'HKCU\Environment' QT_QPA_FONTDIR REG_SZ "$(windows_path /usr/share/wine/fonts)"
    start_wine
}
timed_step "start a virtual X server and Wine" set_up_wine

timed_step "configure" \
    cmake -S . -B "$build" -G Ninja --toolchain "cmake/toolchains/$windows_triple.cmake" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_PREFIX_PATH="$prefix_gmp;$prefix_mpfr;$prefix_qt;$prefix_gtest"
timed_step "build" cmake --build "$build" --parallel "$jobs"
timed_step "run every test under Wine" \
    ctest --test-dir "$build" --output-on-failure --parallel "$jobs"

rm -f "$build"/velmora-*-windows-x86_64.{zip,exe}
timed_step "build the zip and the installer" bash -c "cd '$build' && cpack >/dev/null"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
zip=$PWD/$build/velmora-$version-windows-x86_64.zip
installer=$PWD/$build/velmora-$version-windows-x86_64.exe
ls -l "$zip" "$installer"

# From here on the programs find nothing on Wine's search path: what they need
# must come with them.
export WINEPATH=
bash scripts/windows/check-packages.sh "$build" "$zip" "$installer"
