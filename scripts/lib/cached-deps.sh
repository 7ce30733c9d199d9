# shellcheck shell=bash
# Sourced by the scripts that build libraries for another platform from Debian's
# source packages (scripts/lib/windows-deps.sh, scripts/lib/wasm-deps.sh), after
# lib/packages.sh: fetches the source packages, and keeps each built library in
# the user's cache, one finished folder per library and build key.
# The sourcing script sets velmora_cache (its platform's folder below
# $velmora_cache_root), cached_platform (its name, for the messages) and
# cached_jobs (the parallel jobs of a library's build).

velmora_cache_root=${XDG_CACHE_HOME:-$HOME/.cache}/velmora
# Source packages, shared by every platform: a second run needs no network.
velmora_sources=$velmora_cache_root/sources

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
    local list=/etc/apt/sources.list.d/velmora-deb-src.sources
    # The entries another build added stay: the Windows and the web builds
    # want different archives (the security one for the compression
    # libraries), and may run side by side (.ci/run builds the web's libraries
    # in the background), so neither takes away what the other is fetching
    # from.
    if [[ -f "$list" ]]; then
        while read -r uri suite component; do
            entries+=("$uri $suite $component")
        done < <(awk '/^URIs:/ {uri = $2} /^Suites:/ {suite = $2}
                      /^Components:/ {print uri, suite, $2}' "$list")
    fi
    local wanted
    wanted=$(printf '%s\n' "${entries[@]}" | sort -u)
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
# The downloads stay in the cache, so a second run needs no network; they are
# fetched into a folder of their own that takes its place only when complete.
#   unpack_source_package NAME VERSION DIR
unpack_source_package() {
    local name=$1 version=$2 dir=$3
    local downloads=$velmora_sources/$name-${version#*:}
    if [[ ! -f "$downloads/.complete" ]]; then
        local partial=$downloads.partial.$$
        rm -rf "$partial"
        mkdir -p "$partial"
        (cd "$partial" && apt-get -qq -o APT::Sandbox::User="$(id -un)" \
            source --download-only "$name=$version")
        touch "$partial/.complete"
        # Another run may have finished the same download meanwhile.
        if [[ -f "$downloads/.complete" ]]; then
            rm -rf "$partial"
        else
            rm -rf "$downloads"
            mv "$partial" "$downloads"
        fi
    fi
    rm -rf "$dir"
    mkdir -p "$(dirname "$dir")"
    dpkg-source --no-check -x "$downloads"/*.dsc "$dir" >/dev/null
}

# A short hash of everything that decides a library's build: its source
# version, the compiler, its options, and the revision of its recipe (to be
# raised whenever a recipe changes what it builds).
build_key() {
    printf '%s\n' "$@" | sha256sum | cut -c1-16
}

# Builds a library unless its folder for this key is in the cache. The build
# installs into a temporary folder that becomes the cached one only once it has
# finished, so a failed or interrupted build never looks complete.
#   cached_build NAME KEY BUILD_FUNCTION   (called as BUILD_FUNCTION PREFIX)
# Says which it does; sets the variable prefix_NAME to the finished folder.
# The recipes stop at their first failure through errexit, which bash ignores
# in a condition: call it as a command of its own (or through timed_step), never
# within if, && or ||.
cached_build() {
    local name=$1 key=$2 build=$3
    # What the sourcing script must have set (above), for this function and
    # the recipes it calls.
    : "${velmora_cache:?}" "${cached_platform:?}" "${cached_jobs:?}"
    local prefix=$velmora_cache/$name-$key
    if [[ ! -d "$prefix" ]]; then
        echo "Building $name for $cached_platform into $prefix"
        local partial=$prefix.partial
        rm -rf "$partial"
        mkdir -p "$velmora_cache"
        "$build" "$partial"
        mv "$partial" "$prefix"
    else
        echo "Reusing $name for $cached_platform from $prefix"
    fi
    printf -v "prefix_$name" '%s' "$prefix"
}

# The folder a library is built in, below the platform's cache. The recipes map
# its path away in the compiler's flags, so that the libraries are the same
# whichever cache they were built in.
work_folder() {
    echo "$velmora_cache/work/$1"
}

# Builds a library of a Debian source package that brings its own configure
# script: unpacked into its work folder, configured and made out of its tree,
# and installed into PREFIX. libtool's and pkg-config's files, which name the
# temporary folder the build installed into, and the documentation are not
# kept: CMake finds the libraries by their folders. Whatever stamps a date
# takes the source package's.
#   build_configured_library NAME PREFIX SOURCE_NAME SOURCE_VERSION [OPTION...] \
#       -- CONFIGURE_ARGUMENT...
# Options:
#   --autoreconf           regenerate the build system first
#   --make-dir DIR         make and install only that folder of the build
#   --wrap CONFIGURE MAKE  run configure through CONFIGURE and make through MAKE
build_configured_library() {
    local name=$1 prefix=$2 source_name=$3 source_version=$4
    shift 4
    local regenerate='' make_dir=. configure_wrapper=() make_wrapper=()
    while [[ "$1" != -- ]]; do
        case "$1" in
            --autoreconf) regenerate=1 ;;
            --make-dir) make_dir=$2 && shift ;;
            --wrap) configure_wrapper=("$2") && make_wrapper=("$3") && shift 2 ;;
            *) echo "build_configured_library: unknown option $1" >&2 && return 2 ;;
        esac
        shift
    done
    shift
    local work log
    work=$(work_folder "$name")
    log=$work.log
    rm -rf "$work" "$log" # what an interrupted build left
    unpack_source_package "$source_name" "$source_version" "$work/src"
    (
        if [[ -n "$regenerate" ]]; then
            cd "$work/src" || exit
            quietly "$log" autoreconf -fi
        fi
        export SOURCE_DATE_EPOCH
        SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$work/src/debian/changelog" -STimestamp)
        mkdir -p "$work/build"
        cd "$work/build" || exit
        quietly "$log" "${configure_wrapper[@]}" ../src/configure --prefix="$prefix" \
            --enable-static --disable-shared "$@"
        quietly "$log" "${make_wrapper[@]}" make -C "$make_dir" -j"$cached_jobs"
        quietly "$log" "${make_wrapper[@]}" make -C "$make_dir" install
    )
    rm -rf "$work" "$log" "$prefix"/lib/*.la "$prefix/lib/pkgconfig" "$prefix/share"
}

# Builds GoogleTest and GoogleMock, static, from the build machine's own copy of
# their sources (Debian's googletest package), with a CMake toolchain file.
#   build_googletest PREFIX TOOLCHAIN_FILE [CMAKE_ARGUMENT...]
build_googletest() {
    local prefix=$1 toolchain=$2
    shift 2
    local work log
    work=$(work_folder gtest)
    log=$work.log
    rm -rf "$work" "$log" # what an interrupted build left
    mkdir -p "$work"
    quietly "$log" cmake -S /usr/src/googletest -B "$work" -G Ninja --toolchain "$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF "$@"
    quietly "$log" cmake --build "$work" --parallel "$cached_jobs"
    quietly "$log" cmake --install "$work"
    rm -rf "$work" "$log"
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
