# Cross build for Debian s390x (big-endian, long double is IEEE quad precision) with Debian's
# g++-s390x-linux-gnu, tests run under qemu-s390x:
#   cmake -S . -B build-cross-s390x-linux-gnu --toolchain cmake/toolchains/s390x-linux-gnu.cmake
set(VELMORA_TARGET_TRIPLE s390x-linux-gnu)
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(VELMORA_QEMU qemu-s390x)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
