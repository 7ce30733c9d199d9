# Cross build for Debian ppc64el (little-endian, long double is a pair of doubles) with Debian's
# g++-powerpc64le-linux-gnu, tests run under qemu-ppc64le:
#   cmake -S . -B build-cross-powerpc64le-linux-gnu --toolchain cmake/toolchains/powerpc64le-linux-gnu.cmake
set(VELMORA_TARGET_TRIPLE powerpc64le-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR ppc64le)
set(VELMORA_QEMU qemu-ppc64le)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
