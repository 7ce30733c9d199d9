# shellcheck shell=bash
# Sourced by the scripts that name their downloads after the version. The
# version is written in one place, the CMake project in CMakeLists.txt; a
# script reads it, as CMake understood it, from a build folder it configured.
#   configured_version BUILD
configured_version() {
    local version
    version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$1/CMakeCache.txt" 2>/dev/null || true)
    if [[ -z "$version" ]]; then
        echo "$1 names no project version: it is not a configured build folder" >&2
        return 1
    fi
    echo "$version"
}
