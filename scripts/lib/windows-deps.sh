# shellcheck shell=bash
# Sourced by scripts/cross-windows.sh, after lib/packages.sh: builds the
# Windows libraries from Debian's source packages into the user's cache
# (~/.cache/velmora/windows), one finished folder per library and build key.

source scripts/lib/cached-deps.sh
velmora_cache=$velmora_cache_root/windows
cached_platform=Windows

windows_triple=x86_64-w64-mingw32
gmp_recipe=2
mpfr_recipe=3
qt_recipe=2
gtest_recipe=1
cached_jobs=$(nproc)

# What decides every Windows library's build besides its own source and options:
# the cross compiler.
compiler_identity() {
    "$windows_triple-g++-posix" --version | head -n1
    dpkg-query -W -f='${Package} ${Version}\n' "g++-mingw-w64-x86-64-posix"
}

# GMP, static. Debian's dfsg source drops the documentation that its build
# system names, so autoreconf regenerates it first, as Debian's own build does.
# The sources are named relative to the build folder and no path of the cache
# (which differs per user) is compiled in.
build_gmp() {
    build_configured_library gmp "$1" "${gmp_source[@]}" --autoreconf -- \
        --host="$windows_triple" "${gmp_options[@]}" \
        CC="$windows_triple-gcc-posix" CPPFLAGS="-ffile-prefix-map=$(work_folder gmp)=."
}

# MPFR, static, against the GMP above; the library and its headers only (the
# manual would need makeinfo). Its objects carry debugging information, which
# names GMP's folder in the cache too.
build_mpfr() {
    build_configured_library mpfr "$1" "${mpfr_source[@]}" --make-dir src -- \
        --host="$windows_triple" --with-gmp="$prefix_gmp" "${mpfr_options[@]}" \
        CC="$windows_triple-gcc-posix" \
        CPPFLAGS="-ffile-prefix-map=$(work_folder mpfr)=. -ffile-prefix-map=$prefix_gmp=gmp"
}

# Qt's qtbase, shared, with the build machine's Qt of the same version as its
# host tools (moc, rcc, uic run on the build machine).
build_qt() {
    local prefix=$1 work log
    work=$(work_folder qt)
    log=$work.log
    rm -rf "$work" "$log" # what an interrupted build left
    unpack_source_package "${qt_source[@]}" "$work/src"
    local options
    mapfile -t options < <(read_options "$qt_options_file")
    # Reproducible DLLs: no path of the cache (which differs per user) is
    # compiled in; the toolchain links without time stamps, and what stamps a
    # date (rcc's resources, strip's PE header) takes the source package's.
    local SOURCE_DATE_EPOCH QT_RCC_SOURCE_DATE_OVERRIDE
    SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$work/src/debian/changelog" -STimestamp)
    QT_RCC_SOURCE_DATE_OVERRIDE=$SOURCE_DATE_EPOCH
    export SOURCE_DATE_EPOCH QT_RCC_SOURCE_DATE_OVERRIDE
    quietly "$log" cmake -S "$work/src" -B "$work/build" -G Ninja -Wno-dev \
        --toolchain "$PWD/cmake/toolchains/$windows_triple.cmake" \
        -DCMAKE_INSTALL_PREFIX="$prefix" "${options[@]}" \
        -DCMAKE_C_FLAGS="-ffile-prefix-map=$work=." -DCMAKE_CXX_FLAGS="-ffile-prefix-map=$work=."
    # Qt's own warnings would fill the output; the log is shown if it fails.
    quietly "$log" cmake --build "$work/build" --parallel "$cached_jobs"
    quietly "$log" cmake --install "$work/build" --strip
    rm -rf "$work" "$log"
}

# GoogleTest and GoogleMock, for the tests under Wine.
build_gtest() {
    build_googletest "$1" "$PWD/cmake/toolchains/$windows_triple.cmake"
}
