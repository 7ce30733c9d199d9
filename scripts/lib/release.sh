# shellcheck shell=bash
# Sourced by the scripts that build downloads (--downloads-only DIR): the
# settings every download of one release shares, so that the same commit gives
# the same bytes on any machine, in any folder, at any time.
source scripts/lib/project_version.sh

# Every tool that stamps a date (CPack, the archivers) takes it from
# SOURCE_DATE_EPOCH: unless the caller gives one, the time of the last commit,
# which is the same wherever and whenever that commit is built.
export_source_date_epoch() {
    if [[ -z "${SOURCE_DATE_EPOCH:-}" ]]; then
        SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
    fi
    export SOURCE_DATE_EPOCH
}

# The release's own settings, as CMake options, in the array release_options:
# the web site, the maintainer's address and the AppStream screenshot's address,
# from the environment (scripts/release.sh sets them from its options). Unset,
# the project's defaults hold: no web site, an address of example.org.
collect_release_options() {
    release_options=()
    local name
    for name in VELMORA_HOMEPAGE_URL VELMORA_CONTACT VELMORA_SCREENSHOT_URL; do
        [[ -z "${!name+set}" ]] || release_options+=("-D$name=${!name}")
    done
}

# Parallel jobs of a release build: VELMORA_JOBS, else one per processor. The
# count changes how long a build takes, never what it makes.
release_jobs() {
    echo "${VELMORA_JOBS:-$(nproc)}"
}

# CPack's DEB generator in BUILD. The members of the package's ar archive take
# the modes of the files CPack writes for them, which follow the umask: the
# usual one makes them the same for everyone. (The files inside take theirs from
# the install rules.)
#   make_package BUILD
make_package() {
    (cd "$1" && umask 022 && cpack -G DEB)
}

# Copies the package CPack made in BUILD into DIR, and checks it is the one
# expected: velmora_<version>_<arch>.deb.
#   copy_package BUILD ARCH DIR
copy_package() {
    local build=$1 arch=$2 dir=$3 version deb
    version=$(configured_version "$build")
    deb=$build/velmora_${version}_$arch.deb
    [[ -f "$deb" ]] || { echo "CPack did not make $deb" >&2; return 1; }
    cp "$deb" "$dir/"
    echo "Built $dir/${deb##*/}"
}
