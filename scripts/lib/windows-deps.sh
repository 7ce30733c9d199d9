# shellcheck shell=bash
# Sourced by scripts/cross-windows.sh, after lib/packages.sh: fetches Debian's
# source packages and builds the Windows libraries from them into the user's
# cache, one finished folder per library and build key.

velmora_cache=${XDG_CACHE_HOME:-$HOME/.cache}/velmora/windows

# Lets apt fetch the source packages of the archive that serves the binary
# packages given (the build machine's GMP, MPFR and Qt), by adding one deb-src
# entry for that archive and suite. Adds nothing when apt already knows them.
#   enable_source_packages BINARY_PACKAGE...
enable_source_packages() {
    local entries=() package line uri suite component
    for package in "$@"; do
        # "  500 http://deb.debian.org/debian bookworm/main amd64 Packages"
        line=$(apt-cache policy "$package" |
            awk '/^ \*\*\*|^     [0-9]/ {found = 1} found && $2 ~ /^https?:/ {print $2, $3; exit}')
        [[ -n "$line" ]] || { echo "apt knows no archive that serves $package" >&2; return 1; }
        read -r uri suite <<<"$line"
        component=${suite#*/}
        suite=${suite%%/*}
        entries+=("$uri $suite $component")
    done
    local wanted
    wanted=$(printf '%s\n' "${entries[@]}" | sort -u)
    local list=/etc/apt/sources.list.d/velmora-deb-src.sources
    local content=""
    while read -r uri suite component; do
        content+="Types: deb-src
URIs: $uri
Suites: $suite
Components: $component
"
        [[ ! -f /usr/share/keyrings/debian-archive-keyring.gpg ]] ||
            content+="Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
"
        content+=$'\n'
    done <<<"$wanted"
    if printf '%s' "$content" | cmp -s - "$list" &&
        compgen -G "/var/lib/apt/lists/*_source_Sources*" >/dev/null; then
        return 0
    fi
    echo "Adding Debian's source packages to apt's sources: $list"
    printf '%s' "$content" | as_root tee "$list" >/dev/null
    apt_get_update
}

# The source package and version a binary package was built from, as
# "NAME VERSION" (the installed version).
source_of() {
    dpkg-query -W -f='${source:Package} ${source:Version}\n' "$1"
}

# Fetches and unpacks a source package of an exact version into DIR (replaced).
# The downloads stay in the cache, so a second run needs no network.
#   unpack_source_package NAME VERSION DIR
unpack_source_package() {
    local name=$1 version=$2 dir=$3
    local downloads=$velmora_cache/sources/$name-${version#*:}
    if [[ ! -f "$downloads/.complete" ]]; then
        rm -rf "$downloads"
        mkdir -p "$downloads"
        (cd "$downloads" && apt-get -qq -o APT::Sandbox::User="$(id -un)" \
            source --download-only "$name=$version")
        touch "$downloads/.complete"
    fi
    rm -rf "$dir"
    mkdir -p "$(dirname "$dir")"
    dpkg-source --no-check -x "$downloads"/*.dsc "$dir" >/dev/null
}

# A short hash of everything that decides a library's build: its source
# version, the compiler, its options, and the revision of its recipe below (to
# be raised whenever a recipe changes what it builds).
build_key() {
    printf '%s\n' "$@" | sha256sum | cut -c1-16
}

# Builds a library unless its folder for this key is in the cache. The build
# installs into a temporary folder that becomes the cached one only once it has
# finished, so a failed or interrupted build never looks complete.
#   cached_build NAME KEY BUILD_FUNCTION   (called as BUILD_FUNCTION PREFIX)
# Says which it does; sets the variable prefix_NAME to the finished folder.
cached_build() {
    local name=$1 key=$2 build=$3
    local prefix=$velmora_cache/$name-$key
    if [[ ! -d "$prefix" ]]; then
        echo "Building $name for Windows into $prefix"
        local partial=$prefix.partial
        rm -rf "$partial"
        mkdir -p "$velmora_cache"
        "$build" "$partial"
        mv "$partial" "$prefix"
    else
        echo "Reusing $name for Windows from $prefix"
    fi
    printf -v "prefix_$name" '%s' "$prefix"
}

windows_triple=x86_64-w64-mingw32
gmp_recipe=2
mpfr_recipe=3
qt_recipe=2
gtest_recipe=1
windows_jobs=$(nproc)

# What decides every Windows library's build besides its own source and options:
# the cross compiler.
compiler_identity() {
    "$windows_triple-g++-posix" --version | head -n1
    dpkg-query -W -f='${Package} ${Version}\n' "g++-mingw-w64-x86-64-posix"
}

# Options of a file of configure options: one per line, "#" starts a comment.
read_options() {
    sed -e 's/#.*//' -e 's/[[:space:]]*$//' -e '/^$/d' "$1"
}

# Runs a build command with its output in LOG, which is shown (its end) only
# when the command fails.
#   quietly LOG COMMAND...
quietly() {
    local log=$1
    shift
    if ! "$@" >>"$log" 2>&1; then
        tail -n 60 "$log" >&2
        echo "failed: $*; the whole log: $log" >&2
        return 1
    fi
}

# GMP, static. Debian's dfsg source drops the documentation that its build
# system names, so autoreconf regenerates it first, as Debian's own build does.
build_gmp() {
    local prefix=$1 work=$velmora_cache/work/gmp
    rm -rf "$work" # what an interrupted build left
    unpack_source_package "${gmp_source[@]}" "$work/src"
    local log=$velmora_cache/work/gmp.log
    rm -f "$log"
    (
        cd "$work/src"
        quietly "$log" autoreconf -fi
        mkdir -p "$work/build" && cd "$work/build"
        # Reproducible: the sources are named relative to the build folder and
        # no path of the cache (which differs per user) is compiled in.
        export SOURCE_DATE_EPOCH
        SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$work/src/debian/changelog" -STimestamp)
        quietly "$log" ../src/configure --host="$windows_triple" --prefix="$prefix" \
            --enable-static --disable-shared "${gmp_options[@]}" \
            CC="$windows_triple-gcc-posix" CPPFLAGS="-ffile-prefix-map=$work=."
        quietly "$log" make -j"$windows_jobs"
        quietly "$log" make install
    )
    rm -rf "$work" "$log" "$prefix"/lib/*.la
}

# MPFR, static, against the GMP above. Its source ships a generated build
# system, so it needs no autoreconf.
build_mpfr() {
    local prefix=$1 work=$velmora_cache/work/mpfr
    rm -rf "$work" # what an interrupted build left
    unpack_source_package "${mpfr_source[@]}" "$work/src"
    local log=$velmora_cache/work/mpfr.log
    rm -f "$log"
    (
        mkdir -p "$work/build" && cd "$work/build"
        # Reproducible, as GMP above; MPFR's objects carry debugging
        # information, which names GMP's folder in the cache too.
        export SOURCE_DATE_EPOCH
        SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$work/src/debian/changelog" -STimestamp)
        quietly "$log" ../src/configure --host="$windows_triple" --prefix="$prefix" \
            --enable-static --disable-shared --with-gmp="$prefix_gmp" "${mpfr_options[@]}" \
            CC="$windows_triple-gcc-posix" \
            CPPFLAGS="-ffile-prefix-map=$work=. -ffile-prefix-map=$prefix_gmp=gmp"
        # The library and its headers only: the manual would need makeinfo.
        quietly "$log" make -C src -j"$windows_jobs"
        quietly "$log" make -C src install
    )
    rm -rf "$work" "$log" "$prefix"/lib/*.la "$prefix/share"
}

# Qt's qtbase, shared, with the build machine's Qt of the same version as its
# host tools (moc, rcc, uic run on the build machine).
build_qt() {
    local prefix=$1 work=$velmora_cache/work/qt
    rm -rf "$work" # what an interrupted build left
    unpack_source_package "${qt_source[@]}" "$work/src"
    local options
    mapfile -t options < <(read_options "$qt_options_file")
    local log=$velmora_cache/work/qt.log
    rm -f "$log"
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
    quietly "$log" cmake --build "$work/build" --parallel "$windows_jobs"
    quietly "$log" cmake --install "$work/build" --strip
    rm -rf "$work" "$log"
}

# GoogleTest and GoogleMock, static, from the build machine's own copy of their
# sources (Debian's googletest package).
build_gtest() {
    local prefix=$1 work=$velmora_cache/work/gtest
    rm -rf "$work" # what an interrupted build left
    local log=$velmora_cache/work/gtest.log
    mkdir -p "$work"
    rm -f "$log"
    quietly "$log" cmake -S /usr/src/googletest -B "$work" -G Ninja \
        --toolchain "$PWD/cmake/toolchains/$windows_triple.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF
    quietly "$log" cmake --build "$work" --parallel "$windows_jobs"
    quietly "$log" cmake --install "$work"
    rm -rf "$work" "$log"
}
