#!/usr/bin/env bash
# Builds every download of the checked-out commit into dist/: the Debian
# packages for amd64 and arm64, the Windows zip and installer and the web page
# and site (each where its script can build downloads alone), then SHA256SUMS
# over them and BUILDINFO, which names what made them, so that anyone can build
# the same bytes again (README: "Verifying a download"). Installs what is missing.
#   bash scripts/release.sh [--homepage URL] [--contact 'NAME <MAIL>']
#                           [--screenshot URL] [--jobs N]
# The options may also come from the environment: VELMORA_HOMEPAGE_URL,
# VELMORA_CONTACT, VELMORA_SCREENSHOT_URL, VELMORA_JOBS. Unset, the packages
# name no web site and give an address of example.org. SOURCE_DATE_EPOCH, the
# date every tool stamps, is the last commit's time unless given. The Windows
# downloads are signed when VELMORA_CODESIGN_PKCS12 (with
# VELMORA_CODESIGN_PASSWORD_FILE and optionally VELMORA_CODESIGN_TIMESTAMP_URL)
# name a code-signing certificate.
# dist/ is replaced whole, and only when every download was made; a work tree
# with uncommitted changes is refused, as no commit could make its bytes again.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/packages.sh
source scripts/lib/release.sh

usage() {
    sed -n 's/^#   //p' "$0" >&2
    exit 2
}
while (($# > 0)); do
    (($# >= 2)) || usage
    case "$1" in
    --homepage) export VELMORA_HOMEPAGE_URL=$2 ;;
    --contact) export VELMORA_CONTACT=$2 ;;
    --screenshot) export VELMORA_SCREENSHOT_URL=$2 ;;
    --jobs) export VELMORA_JOBS=$2 ;;
    *) usage ;;
    esac
    shift 2
done

fail() {
    echo "release: $*" >&2
    exit 1
}

install_missing_packages git coreutils
git rev-parse --is-inside-work-tree >/dev/null 2>&1 ||
    fail "$PWD is not a git work tree; a release is built from a commit."
changes=$(git status --porcelain --untracked-files=normal)
if [[ -n "$changes" ]]; then
    echo "$changes" >&2
    fail "the work tree has uncommitted changes (above): no commit could build" \
        "these bytes again. Commit them, or remove them, and run the release again."
fi
[[ "$(dpkg --print-architecture)" == amd64 ]] ||
    fail "a release is built on amd64, which builds the arm64 package as a cross build."

commit=$(git rev-parse HEAD)
export_source_date_epoch

# Everything is made in a folder of its own and moved to dist/ at the end, so
# a failing step leaves the previous dist/ as it was.
staging=$PWD/build-release-dist
rm -rf "$staging"
mkdir -p "$staging"
trap 'rm -rf "$staging"' EXIT

# Runs one build step; a failure ends the release with the step's name.
#   step NAME COMMAND...
step() {
    local name=$1 status=0
    shift
    echo "== release: $name"
    "$@" || status=$?
    ((status == 0)) || fail "$name failed (exit status $status); dist/ is left as it was."
}

# The downloads made by another script, when it is here and builds downloads alone.
#   optional_step NAME SCRIPT
optional_step() {
    local name=$1 script=$2
    if [[ -f "$script" ]] && grep -q -- --downloads-only "$script"; then
        step "$name" bash "$script" --downloads-only "$staging"
    else
        echo "== release: $name: skipped ($script builds no downloads alone)"
    fi
}

step "Debian package, amd64" bash scripts/package.sh --downloads-only "$staging"
# The one place the version is written is the CMake project; every download
# takes it from there, and so does this script, from the amd64 package's build
# (scripts/package.sh's build-release-amd64).
version=$(configured_version build-release-amd64) || fail "the amd64 package's build names no version"
step "Debian package, arm64" bash scripts/cross-package.sh arm64 --downloads-only "$staging"
optional_step "Windows zip and installer" scripts/cross-windows.sh
optional_step "web page and site" scripts/web.sh

for deb in "velmora_${version}_amd64.deb" "velmora_${version}_arm64.deb"; do
    [[ -f "$staging/$deb" ]] || fail "the build made no $deb"
done

# SHA256SUMS lists every download, in one order whatever the locale.
(
    cd "$staging"
    # shellcheck disable=SC2094 # find names SHA256SUMS only to leave out the file being written
    find . -maxdepth 1 -type f ! -name SHA256SUMS ! -name BUILDINFO -printf '%f\n' |
        LC_ALL=C sort | xargs -d '\n' sha256sum >SHA256SUMS
)

# The Debian packages (of the build machine, and of arm64 through multiarch) whose
# programs, headers and libraries went into the downloads, where installed.
build_packages=(
    # compilers, linkers, the C and C++ libraries
    g++ gcc g++-12 gcc-12 cpp-12 binutils libc6-dev libstdc++-12-dev libgcc-12-dev
    g++-aarch64-linux-gnu g++-12-aarch64-linux-gnu binutils-aarch64-linux-gnu
    libc6-dev-arm64-cross libstdc++-12-dev-arm64-cross
    g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
    mingw-w64-common mingw-w64-x86-64-dev
    # build system and packaging
    cmake ninja-build pkgconf dpkg-dev gzip zip nsis osslsigncode emscripten
    # libraries and their tools
    qt6-base-dev qt6-base-dev-tools qt6-base-dev:arm64 libqt6widgets6 libqt6widgets6:arm64
    qt6-tools-dev qt6-l10n-tools qt6-tools-dev-tools
    libgmp-dev libgmp-dev:arm64 libmpfr-dev libmpfr-dev:arm64 unicode-data
    libfontconfig-dev libfontconfig-dev:arm64 libgl-dev libgl-dev:arm64 libc6-dev:arm64
    libarchive-dev libarchive-dev:arm64 zlib1g-dev libbz2-dev liblzma-dev libzstd-dev
)
installed_versions() {
    local package
    for package in "${build_packages[@]}"; do
        # A name without ":ARCH" lists every architecture installed.
        dpkg-query -W -f='${db:Status-Abbrev} ${binary:Package} ${Version}\n' \
            "$package" 2>/dev/null || true
    done | sed -n 's/^ii  */ /p' | LC_ALL=C sort -u
}
# The Debian source packages the Windows and web builds compile for their targets.
compiled_sources() {
    local package native
    native=$(dpkg --print-architecture)
    for package in libgmp-dev libmpfr-dev qt6-base-dev zlib1g-dev libbz2-dev liblzma-dev \
        libzstd-dev libarchive-dev; do
        dpkg-query -W -f=' ${source:Package} ${source:Version}\n' "$package:$native" 2>/dev/null ||
            true
    done
}
setting() {
    if [[ -n "${!1:-}" ]]; then echo "${!1}"; else echo "(not set)"; fi
}
{
    echo "Source: velmora"
    echo "Version: $version"
    echo "Commit: $commit"
    echo "Source-Date-Epoch: $SOURCE_DATE_EPOCH"
    echo "Homepage-URL: $(setting VELMORA_HOMEPAGE_URL)"
    echo "Contact: $(setting VELMORA_CONTACT)"
    echo "Screenshot-URL: $(setting VELMORA_SCREENSHOT_URL)"
    echo "Build-Architecture: $(dpkg --print-architecture)"
    echo "Build-Distribution: $(. /etc/os-release && echo "$PRETTY_NAME")"
    echo "Installed-Build-Packages:"
    installed_versions
    echo "Compiled-Source-Packages:"
    compiled_sources
    echo "Downloads:"
    sed 's/^/ /' "$staging/SHA256SUMS"
} >"$staging/BUILDINFO"

# The new dist/ replaces the old one whole.
rm -rf build-release-dist-old
[[ ! -e dist ]] || mv dist build-release-dist-old
mv "$staging" dist
rm -rf build-release-dist-old
trap - EXIT
echo "== release: dist/ holds Velmora $version of $commit:"
cat dist/SHA256SUMS
