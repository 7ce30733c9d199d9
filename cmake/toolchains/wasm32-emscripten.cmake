# Cross build for WebAssembly (wasm32: little-endian, long double is IEEE quad
# precision in software) with Debian's emscripten; programs and tests run under
# node:
#   cmake -S . -B build-web --toolchain cmake/toolchains/wasm32-emscripten.cmake \
#         -DCMAKE_PREFIX_PATH=<folders with GMP, MPFR and GoogleTest built for wasm32>
# scripts/web.sh builds those libraries and passes their folders. emscripten's
# tools run on node and need Debian's node modules: NODE_PATH=/usr/share/nodejs
# when the machine's node is not Debian's.
set(EMSCRIPTEN_SYSTEM_PROCESSOR wasm32)
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# Libraries, headers and CMake packages come from emscripten's own system root
# and from the prefixes given in CMAKE_PREFIX_PATH only.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES CMAKE_PREFIX_PATH)
foreach(prefix IN LISTS CMAKE_PREFIX_PATH)
    list(APPEND CMAKE_FIND_ROOT_PATH ${prefix})
endforeach()
# pkg-config must not hand the build machine's libraries to the wasm build.
set(ENV{PKG_CONFIG_LIBDIR} "")
unset(ENV{PKG_CONFIG_PATH})

# emscripten's C++ library is older than the compiler: what it lacks of C++20
# comes from a header that every C++ file includes first.
set(CMAKE_CXX_FLAGS_INIT
    "-fwasm-exceptions -include ${CMAKE_CURRENT_LIST_DIR}/../../web/compat/library_compat.h")
# The logic reports bad input by exceptions: WebAssembly's own (every browser
# the page is for and node run them), not emscripten's emulation in JavaScript,
# which leaves the module through a JavaScript trampoline at every call that
# may throw. Debian's emscripten ships the C++ libraries built for them (its
# "-except" variants). Compiled and linked for them alike. Programs run as node
# programs: their wasm is compiled before main (the loader's asynchronous path
# fails under recent node), memory grows as needed (a field of a megabyte), and
# the exit status is main's.
set(CMAKE_EXE_LINKER_FLAGS_INIT
    "-fwasm-exceptions -sALLOW_MEMORY_GROWTH=1 -sWASM_ASYNC_COMPILATION=0 -sEXIT_RUNTIME=1 -sENVIRONMENT=node")

# No browser here: CTest, gtest_discover_tests and the test helpers run the
# programs (JavaScript loaders of their wasm) with node.
find_program(VELMORA_NODE_PROGRAM NAMES node nodejs REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${VELMORA_NODE_PROGRAM})
