# Cross build for Debian arm64 (little-endian, long double is IEEE quad precision) with Debian's
# g++-aarch64-linux-gnu, tests run under qemu-aarch64:
#   cmake -S . -B build-cross-aarch64-linux-gnu --toolchain cmake/toolchains/aarch64-linux-gnu.cmake
set(VELMORA_TARGET_TRIPLE aarch64-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(VELMORA_QEMU qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
