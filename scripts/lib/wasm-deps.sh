# shellcheck shell=bash
# Sourced by scripts/web.sh, after lib/packages.sh: builds GMP, MPFR and
# GoogleTest for WebAssembly (wasm32) with Debian's emscripten, GMP and MPFR
# from Debian's source packages of the build machine's own versions, into the
# user's cache (~/.cache/velmora/wasm32), one finished folder per library and
# build key. Each library is built alone, static, without its documentation or
# tests.

source scripts/lib/cached-deps.sh
velmora_cache=$velmora_cache_root/wasm32
cached_platform=WebAssembly

# The revisions of the recipes below, which scripts/web.sh puts in their build
# keys.
# shellcheck disable=SC2034 # read by scripts/web.sh, which sources this file
wasm_gmp_recipe=2 wasm_mpfr_recipe=2 wasm_gtest_recipe=2
# The libraries' folders, which cached_build sets.
# shellcheck disable=SC2034 # read by scripts/web.sh
declare -g prefix_gmp prefix_mpfr prefix_gtest
cached_jobs=$(nproc)
((cached_jobs <= 2)) || cached_jobs=2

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
    echo "-O2 -ffile-prefix-map=$(work_folder "$1")=."
}

# GMP, static, in plain C: no processor is known to GMP's assembly ("none"),
# and its build-time generators run on the build machine. Debian's dfsg source
# drops the documentation that its build system names, so autoreconf
# regenerates it first, as Debian's own build does.
# shellcheck disable=SC2154 # gmp_source and gmp_options are scripts/web.sh's, which puts them in the key
build_wasm_gmp() {
    build_configured_library gmp "$1" "${gmp_source[@]}" --autoreconf \
        --wrap emconfigure emmake -- \
        --host=none --disable-assembly "${gmp_options[@]}" \
        CC_FOR_BUILD=gcc CFLAGS="$(wasm_cflags gmp)"
}

# MPFR, static, against the GMP above; the library and its headers only (the
# manual would need makeinfo). Its configure learns the floating-point formats
# by reading a compiled object, which a wasm link does not allow: they are given
# (double is binary64, long double binary128, both little-endian).
# shellcheck disable=SC2154 # mpfr_source and mpfr_options are scripts/web.sh's, which puts them in the key
build_wasm_mpfr() {
    build_configured_library mpfr "$1" "${mpfr_source[@]}" --make-dir src \
        --wrap emconfigure emmake -- \
        --host=wasm32-unknown-emscripten --with-gmp="$prefix_gmp" "${mpfr_options[@]}" \
        CFLAGS="$(wasm_cflags mpfr)" \
        mpfr_cv_c_double_format="IEEE double, little endian" \
        mpfr_cv_c_long_double_format="IEEE quad, little endian"
}

# GoogleTest and GoogleMock for the project's wasm toolchain file. The flags
# given here replace the toolchain's own: WebAssembly's exceptions are named
# again, since a library built for emscripten's JavaScript ones does not link
# with the tests.
build_wasm_gtest() {
    build_googletest "$1" "$PWD/cmake/toolchains/wasm32-emscripten.cmake" \
        -DCMAKE_CXX_FLAGS="-fwasm-exceptions -ffile-prefix-map=/usr/src/googletest=googletest"
}
