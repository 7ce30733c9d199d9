#!/usr/bin/env bash
# Cross-builds the rating logic and its GoogleTest tests for other processors
# with Debian's cross compilers and runs every logic test under qemu-user, so
# that the arithmetic is proven where long double, byte order and the C library
# differ from x86-64. Installs what is missing; the target's GNU MPFR, GMP and
# GoogleTest are the target's Debian packages, unpacked into
# build-cross-<triple>/target-root, and the tests link statically, so that qemu
# needs nothing of the target at run time.
#   bash scripts/cross-test.sh [TRIPLE...]
# TRIPLE names a file in cmake/toolchains/ and the configure preset
# cross-test-TRIPLE; without one, all of them are run.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/packages.sh
source scripts/lib/cross.sh
trap print_step_times EXIT

if (($# > 0)); then
    triples=("$@")
else
    triples=(aarch64-linux-gnu arm-linux-gnueabihf s390x-linux-gnu powerpc64le-linux-gnu)
fi

host_packages=(cmake ninja-build pkgconf dpkg-dev qemu-user unicode-data)
arches=()
for triple in "${triples[@]}"; do
    if ! grep -qF "\"cross-test-$triple\"" CMakePresets.json; then
        echo "No configure preset cross-test-$triple in CMakePresets.json" >&2
        exit 2
    fi
    host_packages+=("g++-$triple")
done

timed_step "install the cross compilers and qemu-user" \
    install_missing_packages "${host_packages[@]}"
for triple in "${triples[@]}"; do
    arches+=("$(debian_arch "$triple")")
done
timed_step "add the package lists of ${arches[*]}" enable_foreign_architectures "${arches[@]}"

jobs=$(nproc)
((jobs <= 2)) || jobs=2
# A failing test does not stop the other processors' runs; the script fails at
# the end.
failed=()
run_tests() {
    ctest --preset "cross-test-$1" --parallel "$jobs" || failed+=("$1")
}
for i in "${!triples[@]}"; do
    triple=${triples[$i]}
    arch=${arches[$i]}
    build=build-cross-$triple
    timed_step "$triple: unpack the target's MPFR, GMP and GoogleTest" \
        unpack_target_packages "$arch" "$PWD/$build/target-root" \
        libmpfr-dev libgmp-dev libgtest-dev libgmock-dev
    # The preset points VELMORA_TARGET_ROOT at that folder.
    timed_step "$triple: configure" cmake --preset "cross-test-$triple"
    timed_step "$triple: build" cmake --build --preset "cross-test-$triple" --parallel "$jobs"
    timed_step "$triple: run the tests under qemu" run_tests "$triple"
done
if ((${#failed[@]} > 0)); then
    echo "Tests failed on: ${failed[*]}" >&2
    exit 1
fi
echo "Every logic test passed on: ${triples[*]}"
