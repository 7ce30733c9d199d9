# Shared part of the cross toolchain files: Debian's cross compilers
# (g++-<triple>), the target's programs run through qemu-user, and the target's
# libraries from one of two places:
#   - Debian multiarch (dpkg --add-architecture, then libfoo-dev:<arch>): the
#     libraries live in /usr/lib/<triple> beside the build machine's own. This
#     is the default.
#   - a folder into which the target's .deb files were unpacked (dpkg -x), for
#     when multiarch cannot install them: -DVELMORA_TARGET_ROOT=<folder>.
# The file that includes this one sets VELMORA_TARGET_TRIPLE (the GNU and
# multiarch triple), CMAKE_SYSTEM_PROCESSOR and VELMORA_QEMU (qemu-<arch>).

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${VELMORA_TARGET_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${VELMORA_TARGET_TRIPLE}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${VELMORA_TARGET_TRIPLE})

# The toolchain file is read again for every try_compile project, which sees
# only the variables listed here.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VELMORA_TARGET_ROOT)

# Programs (moc, uic, pkg-config, dpkg tools) are the build machine's; libraries,
# headers and CMake packages are the target's only.
set(CMAKE_FIND_ROOT_PATH /usr/${VELMORA_TARGET_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

if(VELMORA_TARGET_ROOT)
    # Unpacked packages keep Debian's layout below the folder. The compiler
    # searches /usr/include/<triple> only on the build machine itself, so the
    # folder's multiarch headers (gmp.h) are named here.
    list(PREPEND CMAKE_FIND_ROOT_PATH ${VELMORA_TARGET_ROOT})
    set(CMAKE_CXX_STANDARD_INCLUDE_DIRECTORIES
        ${VELMORA_TARGET_ROOT}/usr/include/${VELMORA_TARGET_TRIPLE}
        ${VELMORA_TARGET_ROOT}/usr/include)
    set(CMAKE_C_STANDARD_INCLUDE_DIRECTORIES ${CMAKE_CXX_STANDARD_INCLUDE_DIRECTORIES})
    set(ENV{PKG_CONFIG_SYSROOT_DIR} ${VELMORA_TARGET_ROOT})
    set(ENV{PKG_CONFIG_LIBDIR}
        "${VELMORA_TARGET_ROOT}/usr/lib/${VELMORA_TARGET_TRIPLE}/pkgconfig:${VELMORA_TARGET_ROOT}/usr/share/pkgconfig")
else()
    list(APPEND CMAKE_FIND_ROOT_PATH /)
    unset(ENV{PKG_CONFIG_SYSROOT_DIR})
    set(ENV{PKG_CONFIG_LIBDIR}
        "/usr/lib/${VELMORA_TARGET_TRIPLE}/pkgconfig:/usr/share/pkgconfig")
endif()
# pkg-config's own search path is the build machine's; only PKG_CONFIG_LIBDIR counts.
unset(ENV{PKG_CONFIG_PATH})

include(${CMAKE_CURRENT_LIST_DIR}/qt-host-tools.cmake)

# Nothing here can run the target's programs natively (no binfmt_misc), so CTest,
# gtest_discover_tests and the test helpers start them through qemu-user. A
# dynamically linked program needs the target's loader and C library: where
# multiarch installed the target's libc6, they are at their usual places and qemu
# finds them as they are; otherwise those of the cross compiler serve
# (/usr/<triple>). Statically linked programs need neither.
find_program(VELMORA_QEMU_PROGRAM ${VELMORA_QEMU} REQUIRED)
if(EXISTS /usr/lib/${VELMORA_TARGET_TRIPLE}/libc.so.6)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${VELMORA_QEMU_PROGRAM})
else()
    set(CMAKE_CROSSCOMPILING_EMULATOR ${VELMORA_QEMU_PROGRAM} -L /usr/${VELMORA_TARGET_TRIPLE})
endif()
