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
windows_jobs=$(nproc)

# What decides every Windows library's build besides its own source and options:
# the cross compiler.
compiler_identity() {
    "$windows_triple-g++-posix" --version | head -n1
    dpkg-query -W -f='${Package} ${Version}\n' "g++-mingw-w64-x86-64-posix"
}

# GMP, static. Debian's dfsg source drops the documentation that its build
# system names, so autoreconf regenerates it first, as Debian's own build does.
build_gmp() {
    local prefix=$1 work=$velmora_cache/work/gmp
    rm -rf "$work" # what an interrupted build left
    unpack_source_package "${gmp_source[@]}" "$work/src"
    local log=$velmora_cache/work/gmp.log
    rm -f "$log"
    (
        cd "$work/src"
        quietly "$log" autoreconf -fi
        mkdir -p "$work/build" && cd "$work/build"
        # Reproducible: the sources are named relative to the build folder and
        # no path of the cache (which differs per user) is compiled in.
        export SOURCE_DATE_EPOCH
        SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$work/src/debian/changelog" -STimestamp)
        quietly "$log" ../src/configure --host="$windows_triple" --prefix="$prefix" \
            --enable-static --disable-shared "${gmp_options[@]}" \
            CC="$windows_triple-gcc-posix" CPPFLAGS="-ffile-prefix-map=$work=."
        quietly "$log" make -j"$windows_jobs"
        quietly "$log" make install
    )
    rm -rf "$work" "$log" "$prefix"/lib/*.la
}

# MPFR, static, against the GMP above. Its source ships a generated build
# system, so it needs no autoreconf.
build_mpfr() {
    local prefix=$1 work=$velmora_cache/work/mpfr
    rm -rf "$work" # what an interrupted build left
    unpack_source_package "${mpfr_source[@]}" "$work/src"
    local log=$velmora_cache/work/mpfr.log
    rm -f "$log"
    (
        mkdir -p "$work/build" && cd "$work/build"
        # Reproducible, as GMP above; MPFR's objects carry debugging
        # information, which names GMP's folder in the cache too.
        export SOURCE_DATE_EPOCH
        SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$work/src/debian/changelog" -STimestamp)
        quietly "$log" ../src/configure --host="$windows_triple" --prefix="$prefix" \
            --enable-static --disable-shared --with-gmp="$prefix_gmp" "${mpfr_options[@]}" \
            CC="$windows_triple-gcc-posix" \
            CPPFLAGS="-ffile-prefix-map=$work=. -ffile-prefix-map=$prefix_gmp=gmp"
        # The library and its headers only: the manual would need makeinfo.
        quietly "$log" make -C src -j"$windows_jobs"
        quietly "$log" make -C src install
    )
    rm -rf "$work" "$log" "$prefix"/lib/*.la "$prefix/share"
}

# Qt's qtbase, shared, with the build machine's Qt of the same version as its
# host tools (moc, rcc, uic run on the build machine).
build_qt() {
    local prefix=$1 work=$velmora_cache/work/qt
    rm -rf "$work" # what an interrupted build left
    unpack_source_package "${qt_source[@]}" "$work/src"
    local options
    mapfile -t options < <(read_options "$qt_options_file")
    local log=$velmora_cache/work/qt.log
    rm -f "$log"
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
    quietly "$log" cmake --build "$work/build" --parallel "$windows_jobs"
    quietly "$log" cmake --install "$work/build" --strip
    rm -rf "$work" "$log"
}

# GoogleTest and GoogleMock, static, from the build machine's own copy of their
# sources (Debian's googletest package).
build_gtest() {
    local prefix=$1 work=$velmora_cache/work/gtest
    rm -rf "$work" # what an interrupted build left
    local log=$velmora_cache/work/gtest.log
    mkdir -p "$work"
    rm -f "$log"
    quietly "$log" cmake -S /usr/src/googletest -B "$work" -G Ninja \
        --toolchain "$PWD/cmake/toolchains/$windows_triple.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF
    quietly "$log" cmake --build "$work" --parallel "$windows_jobs"
    quietly "$log" cmake --install "$work"
    rm -rf "$work" "$log"
}
