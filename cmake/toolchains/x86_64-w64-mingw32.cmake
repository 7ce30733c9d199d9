# Cross build for 64-bit Windows with Debian's mingw-w64 compilers (the posix
# thread model, which std::thread and Qt need); programs and tests run under
# Wine:
#   cmake -S . -B build-windows --toolchain cmake/toolchains/x86_64-w64-mingw32.cmake \
#         -DCMAKE_PREFIX_PATH=<folders with GMP, MPFR, Qt and libarchive built for Windows>
# scripts/cross-windows.sh builds those dependencies and passes their folders
# (libarchive's is a DLL with its compression libraries linked in, which CMake's
# FindLibArchive finds there as it finds Debian's own on Linux).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(VELMORA_TARGET_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${VELMORA_TARGET_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VELMORA_TARGET_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${VELMORA_TARGET_TRIPLE}-windres)

# Reproducible programs and libraries: the linker writes no time stamp into
# their PE headers (strip, which rewrites the header, takes SOURCE_DATE_EPOCH).
foreach(kind EXE SHARED MODULE)
    set(CMAKE_${kind}_LINKER_FLAGS_INIT -Wl,--no-insert-timestamp)
endforeach()

# Programs (moc, uic, rcc, pkg-config) are the build machine's; libraries,
# headers and CMake packages come from the compiler's own folder and from the
# prefixes given in CMAKE_PREFIX_PATH only.
set(CMAKE_FIND_ROOT_PATH /usr/${VELMORA_TARGET_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES CMAKE_PREFIX_PATH)
# Prefixes in CMAKE_PREFIX_PATH lie outside the root path, so they are re-rooted
# as themselves.
foreach(prefix IN LISTS CMAKE_PREFIX_PATH)
    list(APPEND CMAKE_FIND_ROOT_PATH ${prefix})
endforeach()
# pkg-config must not hand the build machine's libraries to the Windows build.
set(ENV{PKG_CONFIG_LIBDIR} "")
unset(ENV{PKG_CONFIG_PATH})

include(${CMAKE_CURRENT_LIST_DIR}/qt-host-tools.cmake)

# No Windows here: CTest, gtest_discover_tests and the test helpers start the
# programs through Wine (64-bit only), by a script that starts a program once
# more when Wine failed to start it at all. Building the downloads alone needs
# no Wine.
find_program(VELMORA_WINE_PROGRAM NAMES wine64 HINTS /usr/lib/wine)
if(VELMORA_WINE_PROGRAM)
    set(CMAKE_CROSSCOMPILING_EMULATOR sh ${CMAKE_CURRENT_LIST_DIR}/run-under-wine.sh ${VELMORA_WINE_PROGRAM})
endif()
