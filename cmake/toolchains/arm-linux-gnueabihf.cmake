# Cross build for Debian armhf (little-endian, long double is plain double) with Debian's
# g++-arm-linux-gnueabihf, tests run under qemu-arm:
#   cmake -S . -B build-cross-arm-linux-gnueabihf --toolchain cmake/toolchains/arm-linux-gnueabihf.cmake
set(VELMORA_TARGET_TRIPLE arm-linux-gnueabihf)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(VELMORA_QEMU qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
