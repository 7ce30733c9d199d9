# shellcheck shell=bash
# Sourced by scripts/cross-windows.sh, after lib/packages.sh: builds the
# Windows libraries from Debian's source packages into the user's cache
# (~/.cache/velmora/windows), one finished folder per library and build key.

source scripts/lib/cached-deps.sh
velmora_cache=$velmora_cache_root/windows
cached_platform=Windows

windows_triple=x86_64-w64-mingw32
# The revisions of the recipes below, for their build keys; those of GMP, MPFR,
# Qt and GoogleTest are put in their keys by scripts/cross-windows.sh.
# shellcheck disable=SC2034 # read by scripts/cross-windows.sh, which sources this file
gmp_recipe=2 mpfr_recipe=3 qt_recipe=2 gtest_recipe=1
zlib_recipe=1
bzip2_recipe=1
liblzma_recipe=1
zstd_recipe=1
libarchive_recipe=1
cached_jobs=$(nproc)
# The libraries' folders, which cached_build sets.
# shellcheck disable=SC2034 # read by scripts/cross-windows.sh
declare -g prefix_gmp prefix_mpfr prefix_qt prefix_gtest prefix_zlib prefix_bzip2 prefix_liblzma \
    prefix_zstd prefix_libarchive

# What decides every Windows library's build besides its own source and options:
# the cross compiler.
compiler_identity() {
    "$windows_triple-g++-posix" --version | head -n1
    dpkg-query -W -f='${Package} ${Version}\n' "g++-mingw-w64-x86-64-posix"
}

# GMP, static. Debian's dfsg source drops the documentation that its build
# system names, so autoreconf regenerates it first, as Debian's own build does.
# The sources are named relative to the build folder and no path of the cache
# (which differs per user) is compiled in.
# shellcheck disable=SC2154 # gmp_source and gmp_options are scripts/cross-windows.sh's, which puts them in the key
build_gmp() {
    build_configured_library gmp "$1" "${gmp_source[@]}" --autoreconf -- \
        --host="$windows_triple" "${gmp_options[@]}" \
        CC="$windows_triple-gcc-posix" CPPFLAGS="-ffile-prefix-map=$(work_folder gmp)=."
}

# MPFR, static, against the GMP above; the library and its headers only (the
# manual would need makeinfo). Its objects carry debugging information, which
# names GMP's folder in the cache too.
# shellcheck disable=SC2154 # mpfr_source and mpfr_options are scripts/cross-windows.sh's, which puts them in the key
build_mpfr() {
    build_configured_library mpfr "$1" "${mpfr_source[@]}" --make-dir src -- \
        --host="$windows_triple" --with-gmp="$prefix_gmp" "${mpfr_options[@]}" \
        CC="$windows_triple-gcc-posix" \
        CPPFLAGS="-ffile-prefix-map=$(work_folder mpfr)=. -ffile-prefix-map=$prefix_gmp=gmp"
}

# Qt's qtbase, shared, with the build machine's Qt of the same version as its
# host tools (moc, rcc, uic run on the build machine).
# shellcheck disable=SC2154 # qt_source and qt_options_file are scripts/cross-windows.sh's, which puts them in the key
build_qt() {
    local prefix=$1 work log
    work=$(work_folder qt)
    log=$work.log
    rm -rf "$work" "$log" # what an interrupted build left
    unpack_source_package "${qt_source[@]}" "$work/src"
    local options
    mapfile -t options < <(read_options "$qt_options_file")
    # Reproducible DLLs: no path of the cache (which differs per user) is
    # compiled in; the toolchain links without time stamps, and what stamps a
    # date (rcc's resources, strip's PE header) takes the source package's.
    local SOURCE_DATE_EPOCH QT_RCC_SOURCE_DATE_OVERRIDE
    SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$work/src/debian/changelog" -STimestamp)
    QT_RCC_SOURCE_DATE_OVERRIDE=$SOURCE_DATE_EPOCH
    export SOURCE_DATE_EPOCH QT_RCC_SOURCE_DATE_OVERRIDE
    quietly "$log" cmake -S "$work/src" -B "$work/build" -G Ninja -Wno-dev \
        --toolchain "$PWD/cmake/toolchains/$windows_triple.cmake" \
        -DCMAKE_INSTALL_PREFIX="$prefix" "${options[@]}" \
        -DCMAKE_C_FLAGS="-ffile-prefix-map=$work=." -DCMAKE_CXX_FLAGS="-ffile-prefix-map=$work=."
    # Qt's own warnings would fill the output; the log is shown if it fails.
    quietly "$log" cmake --build "$work/build" --parallel "$cached_jobs"
    quietly "$log" cmake --install "$work/build" --strip
    rm -rf "$work" "$log"
}

# GoogleTest and GoogleMock, for the tests under Wine.
build_gtest() {
    build_googletest "$1" "$PWD/cmake/toolchains/$windows_triple.cmake"
}

# libarchive, which reads the compressed games files, and the compression
# libraries it reads them with: zlib (.gz, zip), bzip2, liblzma (.xz) and
# zstd. libarchive is one DLL shipped beside velmora.exe, into which the four
# are linked statically: the program's build finds it with CMake's plain
# FindLibArchive, as it finds Debian's on Linux, and needs no definition or
# library of its own to link it. Everything libarchive could use besides is
# left out (encryption, other compressors, XML, character sets).
# The build machine's -dev packages name the source versions, as for GMP.
# shellcheck disable=SC2034 # scripts/cross-windows.sh installs them and fetches their sources
compression_packages=(zlib1g-dev libbz2-dev liblzma-dev libzstd-dev libarchive-dev)
# liblzma: the library alone, single-threaded (libarchive decodes .xz in one
# thread).
liblzma_options=(--disable-xz --disable-xzdec --disable-lzmadec --disable-lzmainfo
    --disable-lzma-links --disable-scripts --disable-doc --disable-nls --disable-threads)
# zstd: today's format only, not the legacy ones before version 0.8. It keeps
# its encoder, with which the tests write their compressed fixtures.
zstd_options=(ZSTD_LEGACY_SUPPORT=0)
libarchive_options=(
    -DENABLE_ZLIB=ON -DENABLE_BZip2=ON -DENABLE_LZMA=ON -DENABLE_ZSTD=ON
    -DENABLE_LZ4=OFF -DENABLE_LZO=OFF -DENABLE_LIBB2=OFF
    -DENABLE_OPENSSL=OFF -DENABLE_MBEDTLS=OFF -DENABLE_NETTLE=OFF -DENABLE_CNG=OFF
    -DENABLE_LIBXML2=OFF -DENABLE_EXPAT=OFF -DENABLE_ICONV=OFF -DPOSIX_REGEX_LIB=NONE
    -DENABLE_ACL=OFF -DENABLE_XATTR=OFF
    -DENABLE_TAR=OFF -DENABLE_CPIO=OFF -DENABLE_CAT=OFF -DENABLE_TEST=OFF
)

# The build machine's copies of those packages at the version its archive
# serves now: a machine that installed them before a security update has an
# older version, whose source package the archive no longer holds, and the
# Windows downloads should carry the update anyway.
install_served_packages() {
    local package installed candidate outdated=()
    for package in "$@"; do
        read -r installed candidate < <(apt-cache policy "$package" |
            awk '/^  Installed:/ {i = $2} /^  Candidate:/ {c = $2} END {print i, c}')
        [[ "$installed" == "$candidate" ]] || outdated+=("$package")
    done
    ((${#outdated[@]} == 0)) && return 0
    echo "Installing the archive's versions of: ${outdated[*]}"
    apt_get install -y -qq --no-install-recommends --no-remove "${outdated[@]}" >/dev/null
}

# zlib, static, by its own configure script (which takes no --host: CHOST
# names the target).
build_zlib() {
    local prefix=$1 work log
    work=$(work_folder zlib)
    log=$work.log
    rm -rf "$work" "$log"
    unpack_source_package "${zlib_source[@]}" "$work/src"
    mkdir -p "$work/build"
    (
        cd "$work/build" || exit
        quietly "$log" env CHOST="$windows_triple" CC="$windows_triple-gcc-posix" \
            CFLAGS="-O3 -ffile-prefix-map=$work=." ../src/configure --static --prefix="$prefix"
        quietly "$log" make -j"$cached_jobs" libz.a
        quietly "$log" make install
    )
    rm -rf "$work" "$log" "$prefix/lib/pkgconfig" "$prefix/share"
}

# bzip2, static, by its Makefile (no configure). Its header declares the
# functions for a program that loads the DLL at run time unless BZ_EXPORT is
# defined, for the library and for libarchive alike.
build_bzip2() {
    local prefix=$1 work log
    work=$(work_folder bzip2)
    log=$work.log
    rm -rf "$work" "$log"
    unpack_source_package "${bzip2_source[@]}" "$work/src"
    quietly "$log" make -C "$work/src" -j"$cached_jobs" libbz2.a \
        CC="$windows_triple-gcc-posix" AR="$windows_triple-ar" RANLIB="$windows_triple-ranlib" \
        CFLAGS="-O2 -D_FILE_OFFSET_BITS=64 -DBZ_EXPORT -ffile-prefix-map=$work=."
    mkdir -p "$prefix/include" "$prefix/lib"
    cp "$work/src/bzlib.h" "$prefix/include/"
    cp "$work/src/libbz2.a" "$prefix/lib/"
    rm -rf "$work" "$log"
}

# liblzma of xz-utils, static. Its source takes the compiler for Microsoft's
# where mingw-w64 defines _M_X64, and then needs that compiler's intrin.h,
# which it does not include. The folder is mapped in CFLAGS, not CPPFLAGS,
# which reach the resource compiler too.
build_liblzma() {
    build_configured_library liblzma "$1" "${liblzma_source[@]}" -- \
        --host="$windows_triple" "${liblzma_options[@]}" CC="$windows_triple-gcc-posix" \
        CFLAGS="-O2 -include intrin.h -ffile-prefix-map=$(work_folder liblzma)=."
}

# zstd, static, by its library's Makefile, which builds in its source tree.
build_zstd() {
    local prefix=$1 work log
    work=$(work_folder zstd)
    log=$work.log
    rm -rf "$work" "$log"
    unpack_source_package "${zstd_source[@]}" "$work/src"
    quietly "$log" make -C "$work/src/lib" -j"$cached_jobs" libzstd.a "${zstd_options[@]}" \
        CC="$windows_triple-gcc-posix" AR="$windows_triple-ar" MOREFLAGS="-ffile-prefix-map=$work=."
    mkdir -p "$prefix/include" "$prefix/lib"
    cp "$work/src/lib/zstd.h" "$work/src/lib/zstd_errors.h" "$prefix/include/"
    cp "$work/src/lib/libzstd.a" "$prefix/lib/"
    rm -rf "$work" "$log"
}

# libarchive, one DLL with the libraries above linked in: its import library
# and headers, and the DLL, stripped, with SOURCE_DATE_EPOCH as its time stamp.
# Only the DLL is built and installed by hand (its CMake build would build the
# static library too, and installs both).
build_libarchive() {
    local prefix=$1 work log
    work=$(work_folder libarchive)
    log=$work.log
    rm -rf "$work" "$log"
    unpack_source_package "${libarchive_source[@]}" "$work/src"
    local SOURCE_DATE_EPOCH
    SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$work/src/debian/changelog" -STimestamp)
    export SOURCE_DATE_EPOCH
    # No path of the cache in the DLL: neither its own folder nor those of the
    # libraries' headers.
    local flags="-DBZ_EXPORT -ffile-prefix-map=$work=." library prefix_variable
    for library in zlib bzip2 liblzma zstd; do
        prefix_variable=prefix_$library
        flags+=" -ffile-prefix-map=${!prefix_variable}=$library"
    done
    # Its configuration runs one test program, to see whether zlib was built
    # with ZLIB_WINAPI (it was not: the test fails); the answer is given, so
    # that nothing runs, under Wine or not.
    quietly "$log" cmake -S "$work/src" -B "$work/build" -G Ninja -Wno-dev \
        --toolchain "$PWD/cmake/toolchains/$windows_triple.cmake" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_PREFIX_PATH="$prefix_zlib;$prefix_bzip2;$prefix_liblzma;$prefix_zstd" \
        -DVELMORA_WINE_PROGRAM=OFF -DZLIB_WINAPI_EXITCODE=1 -DZLIB_WINAPI_EXITCODE__TRYRUN_OUTPUT= \
        "${libarchive_options[@]}" -DCMAKE_C_FLAGS="$flags"
    quietly "$log" cmake --build "$work/build" --parallel "$cached_jobs" --target archive
    mkdir -p "$prefix/bin" "$prefix/lib" "$prefix/include"
    "$windows_triple-strip" --strip-unneeded -o "$prefix/bin/libarchive.dll" "$work/build/bin/libarchive.dll"
    cp "$work/build/libarchive/libarchive.dll.a" "$prefix/lib/"
    cp "$work/src/libarchive/archive.h" "$work/src/libarchive/archive_entry.h" "$prefix/include/"
    rm -rf "$work" "$log"
}

# Builds them (or finds them in the cache) in their order, each a step.
build_compression_libraries() {
    read -ra zlib_source <<<"$(source_of zlib1g-dev)"
    read -ra bzip2_source <<<"$(source_of libbz2-dev)"
    read -ra liblzma_source <<<"$(source_of liblzma-dev)"
    read -ra zstd_source <<<"$(source_of libzstd-dev)"
    read -ra libarchive_source <<<"$(source_of libarchive-dev)"
    local compiler
    compiler=$(compiler_identity)
    timed_step "zlib ${zlib_source[1]} for Windows" cached_build zlib \
        "$(build_key "${zlib_source[@]}" "$compiler" "$zlib_recipe")" build_zlib
    timed_step "bzip2 ${bzip2_source[1]} for Windows" cached_build bzip2 \
        "$(build_key "${bzip2_source[@]}" "$compiler" "$bzip2_recipe")" build_bzip2
    timed_step "liblzma ${liblzma_source[1]} for Windows" cached_build liblzma \
        "$(build_key "${liblzma_source[@]}" "$compiler" "${liblzma_options[@]}" "$liblzma_recipe")" \
        build_liblzma
    timed_step "zstd ${zstd_source[1]} for Windows" cached_build zstd \
        "$(build_key "${zstd_source[@]}" "$compiler" "${zstd_options[@]}" "$zstd_recipe")" build_zstd
    timed_step "libarchive ${libarchive_source[1]} for Windows" cached_build libarchive \
        "$(build_key "${libarchive_source[@]}" "$compiler" "${libarchive_options[@]}" \
            "$prefix_zlib" "$prefix_bzip2" "$prefix_liblzma" "$prefix_zstd" "$libarchive_recipe")" \
        build_libarchive
}
