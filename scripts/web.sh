#!/usr/bin/env bash
# Velmora in the browser: builds the rating logic as a WebAssembly module with
# Debian's emscripten and proves it under node. GMP and MPFR for wasm32 are
# built from Debian's source packages, and GoogleTest from Debian's copy of
# its sources, and kept in the user's cache (~/.cache/velmora/wasm32, one
# folder per library and build key); then the logic's GoogleTest suite and the
# module's engine test run under node through CTest. Installs what is missing.
#   bash scripts/web.sh
#
# What the page is built from, once the module's steps have run:
#   build-web/web/module/velmora_module.js    the loader: createVelmoraModule(options)
#   build-web/web/module/velmora_module.wasm  the module
#   web/module/engine.js                      the page's interface: createEngine(options)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/packages.sh
source scripts/lib/cross.sh
source scripts/lib/wasm-deps.sh
trap print_step_times EXIT

build=build-web
jobs=$(nproc)
((jobs <= 2)) || jobs=2

module_packages=(
    # the compiler (it runs on node and loads Debian's node modules) and CMake
    emscripten node-acorn cmake ninja-build
    # GMP's and MPFR's build systems, regenerated from Debian's sources; GMP's
    # generators are built for the build machine
    dpkg-dev make gcc m4 autoconf automake libtool
    # the source packages' versions are those of the build machine's
    libgmp-dev libmpfr-dev
    # the tests' GoogleTest, built from its sources for wasm32
    googletest
)

# GMP, MPFR and GoogleTest for wasm32, from the cache when built before.
build_module_dependencies() {
    read -ra gmp_source <<<"$(source_of libgmp-dev)"
    read -ra mpfr_source <<<"$(source_of libmpfr-dev)"
    gmp_options=()
    mpfr_options=()
    local compiler
    compiler=$(wasm_compiler_identity)
    timed_step "GMP ${gmp_source[1]} for wasm32" cached_build gmp \
        "$(build_key "${gmp_source[@]}" "$compiler" "${gmp_options[@]}" "$wasm_gmp_recipe")" \
        build_wasm_gmp
    timed_step "MPFR ${mpfr_source[1]} for wasm32" cached_build mpfr \
        "$(build_key "${mpfr_source[@]}" "$compiler" "$prefix_gmp" "${mpfr_options[@]}" \
            "$wasm_mpfr_recipe")" build_wasm_mpfr
    timed_step "GoogleTest for wasm32" cached_build gtest \
        "$(build_key "$(dpkg-query -W -f='${Version}' googletest)" "$compiler" \
            "$(cat cmake/toolchains/wasm32-emscripten.cmake web/compat/library_compat.h)" \
            "$wasm_gtest_recipe")" build_wasm_gtest
}

# The logic, its tests and the module, built and tested under node.
build_and_test_module() {
    timed_step "configure the wasm build" \
        cmake -S . -B "$build" -G Ninja --toolchain cmake/toolchains/wasm32-emscripten.cmake \
        -DCMAKE_BUILD_TYPE=MinSizeRel -DVELMORA_BUILD_UI=OFF \
        -DCMAKE_PREFIX_PATH="$prefix_gmp;$prefix_mpfr;$prefix_gtest"
    timed_step "build the logic, its tests and the module" \
        cmake --build "$build" --parallel "$jobs"
    timed_step "run the logic's tests and the module's under node" \
        ctest --test-dir "$build" --output-on-failure --parallel "$jobs"
    local file
    for file in "$build"/web/module/velmora_module.{js,wasm}; do
        printf '%-40s %8d bytes, %8d gzipped\n' "$file" "$(stat -c %s "$file")" \
            "$(gzip -9 -n -c "$file" | wc -c)"
    done
}

timed_step "install the build machine's tools" install_missing_packages "${module_packages[@]}"
timed_step "add Debian's source packages" enable_source_packages libgmp-dev libmpfr-dev
build_module_dependencies
build_and_test_module

# ---- The page: its steps go below, after the module's. ----
