# shellcheck shell=bash
# Sourced by scripts/web.sh, after lib/packages.sh: builds GMP, MPFR and
# GoogleTest for WebAssembly (wasm32) with Debian's emscripten, GMP and MPFR
# from Debian's source packages of the build machine's own versions, into the
# user's cache (~/.cache/velmora/wasm32), one finished folder per library and
# build key. Each library is built alone, static, without its documentation or
# tests; libtool's and pkg-config's files, which name the temporary folder the
# build installed into, are not kept (CMake finds the libraries by their
# folders).

source scripts/lib/cached-deps.sh
velmora_cache=$velmora_cache_root/wasm32
cached_platform=WebAssembly

wasm_gmp_recipe=1
wasm_mpfr_recipe=1
wasm_gtest_recipe=1
wasm_jobs=$(nproc)
((wasm_jobs <= 2)) || wasm_jobs=2

# emscripten's tools run on node and load Debian's node modules (acorn); a node
# that is not Debian's does not look where Debian installs them.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

# What decides every wasm32 library's build besides its own source and options:
# emscripten and the compiler, linker and optimizer it drives.
wasm_compiler_identity() {
    emcc --version | head -n1
    dpkg-query -W -f='${Package} ${Version}\n' emscripten clang-14 lld-14 llvm-14 binaryen
}

# The C compiler's flags: the work folder's path stays out of the objects, so
# that the libraries are the same whichever folder they were built in.
wasm_cflags() {
    echo "-O2 -ffile-prefix-map=$1=."
}

# GMP, static, in plain C: no processor is known to GMP's assembly ("none"),
# and its build-time generators run on the build machine. Debian's dfsg source
# drops the documentation that its build system names, so autoreconf
# regenerates it first, as Debian's own build does.
build_wasm_gmp() {
    local prefix=$1 work=$velmora_cache/work/gmp
    rm -rf "$work" # what an interrupted build left
    unpack_source_package "${gmp_source[@]}" "$work/src"
    local log=$velmora_cache/work/gmp.log
    rm -f "$log"
    (
        cd "$work/src"
        quietly "$log" autoreconf -fi
        mkdir -p "$work/build" && cd "$work/build"
        quietly "$log" emconfigure "$work/src/configure" --host=none --disable-assembly \
            --prefix="$prefix" --enable-static --disable-shared "${gmp_options[@]}" \
            CC_FOR_BUILD=gcc CFLAGS="$(wasm_cflags "$work")"
        quietly "$log" emmake make -j"$wasm_jobs"
        quietly "$log" emmake make install
    )
    rm -rf "$work" "$log" "$prefix"/lib/*.la "$prefix/lib/pkgconfig" "$prefix/share"
}

# MPFR, static, against the GMP above. Its configure learns the floating-point
# formats by reading a compiled object, which a wasm link does not allow: they
# are given (double is binary64, long double binary128, both little-endian).
build_wasm_mpfr() {
    local prefix=$1 work=$velmora_cache/work/mpfr
    rm -rf "$work" # what an interrupted build left
    unpack_source_package "${mpfr_source[@]}" "$work/src"
    local log=$velmora_cache/work/mpfr.log
    rm -f "$log"
    (
        mkdir -p "$work/build" && cd "$work/build"
        quietly "$log" emconfigure "$work/src/configure" --host=wasm32-unknown-emscripten \
            --prefix="$prefix" --enable-static --disable-shared --with-gmp="$prefix_gmp" \
            "${mpfr_options[@]}" CFLAGS="$(wasm_cflags "$work")" \
            mpfr_cv_c_double_format="IEEE double, little endian" \
            mpfr_cv_c_long_double_format="IEEE quad, little endian"
        # The library and its headers only: the manual would need makeinfo.
        quietly "$log" emmake make -C src -j"$wasm_jobs"
        quietly "$log" emmake make -C src install
    )
    rm -rf "$work" "$log" "$prefix"/lib/*.la "$prefix/lib/pkgconfig" "$prefix/share"
}

# GoogleTest and GoogleMock, static, from the build machine's own copy of their
# sources (Debian's googletest package), with the flags of the project's wasm
# toolchain file (C++ exceptions on).
build_wasm_gtest() {
    local prefix=$1 work=$velmora_cache/work/gtest
    rm -rf "$work" # what an interrupted build left
    local log=$velmora_cache/work/gtest.log
    mkdir -p "$work"
    rm -f "$log"
    quietly "$log" cmake -S /usr/src/googletest -B "$work" -G Ninja \
        --toolchain "$PWD/cmake/toolchains/wasm32-emscripten.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF \
        -DCMAKE_CXX_FLAGS="-ffile-prefix-map=/usr/src/googletest=googletest"
    quietly "$log" cmake --build "$work" --parallel "$wasm_jobs"
    quietly "$log" cmake --install "$work"
    rm -rf "$work" "$log"
}
