# Finds GNU MPFR and the GMP it builds on, as the imported target MPFR::MPFR.
# pkg-config is asked first (Debian, Homebrew); otherwise the headers and
# libraries are looked for on the usual prefixes, CMAKE_PREFIX_PATH included
# (a vcpkg toolchain adds its installed tree there).
find_package(PkgConfig QUIET)
if(PKG_CONFIG_FOUND)
  pkg_check_modules(PC_MPFR QUIET mpfr)
endif()

find_path(MPFR_INCLUDE_DIR mpfr.h HINTS ${PC_MPFR_INCLUDE_DIRS})
# mpfr.h includes gmp.h, which may live elsewhere (Debian: a multiarch folder).
find_path(GMP_INCLUDE_DIR gmp.h HINTS ${PC_MPFR_INCLUDE_DIRS})
find_library(MPFR_LIBRARY NAMES mpfr HINTS ${PC_MPFR_LIBRARY_DIRS})
find_library(GMP_LIBRARY NAMES gmp HINTS ${PC_MPFR_LIBRARY_DIRS})

set(MPFR_VERSION ${PC_MPFR_VERSION})
if(NOT MPFR_VERSION AND MPFR_INCLUDE_DIR)
  file(STRINGS ${MPFR_INCLUDE_DIR}/mpfr.h version_line
       REGEX "^#define[ \t]+MPFR_VERSION_STRING[ \t]+\"[^\"]*\"")
  string(REGEX REPLACE ".*\"([^\"]*)\".*" "\\1" MPFR_VERSION "${version_line}")
endif()

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(MPFR
    REQUIRED_VARS MPFR_LIBRARY GMP_LIBRARY MPFR_INCLUDE_DIR GMP_INCLUDE_DIR
    VERSION_VAR MPFR_VERSION)

if(MPFR_FOUND AND NOT TARGET MPFR::MPFR)
  add_library(MPFR::MPFR UNKNOWN IMPORTED)
  set_target_properties(MPFR::MPFR PROPERTIES
      IMPORTED_LOCATION "${MPFR_LIBRARY}"
      INTERFACE_INCLUDE_DIRECTORIES "${MPFR_INCLUDE_DIR};${GMP_INCLUDE_DIR}"
      INTERFACE_LINK_LIBRARIES "${GMP_LIBRARY}")
endif()
mark_as_advanced(MPFR_INCLUDE_DIR GMP_INCLUDE_DIR MPFR_LIBRARY GMP_LIBRARY)
