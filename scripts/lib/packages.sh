# shellcheck shell=bash
# Sourced by the set-up scripts: installs Debian packages that are missing, and
# nothing when all are present.
#   install_missing_packages PACKAGE[:ARCH]...   (":ARCH" through multiarch)
# Root is needed only for apt-get, and only when something is missing: as root
# apt-get runs directly, otherwise through sudo. apt-get waits for a lock that
# another package manager holds instead of failing at once.

apt_lock_wait_seconds=900

missing_packages() {
    local p arch native
    native=$(dpkg --print-architecture)
    for p in "$@"; do
        # A library may be installed for several architectures (multiarch): a
        # name without ":ARCH" asks for the build machine's own, or for an
        # architecture-independent package.
        arch=$native
        [[ "$p" != *:* ]] || arch=${p##*:}
        dpkg-query -W -f='${Architecture} ${Status}\n' "$p" 2>/dev/null |
            grep -qxE "($arch|all) install ok installed" || echo "$p"
    done
}

as_root() {
    if [[ $(id -u) -eq 0 ]]; then
        "$@"
    elif command -v sudo >/dev/null; then
        sudo "$@"
    else
        echo "Installing Debian packages needs root, and sudo is not installed." >&2
        echo "Run this script as root once; afterwards it runs as any user." >&2
        return 1
    fi
}

apt_get() {
    as_root env DEBIAN_FRONTEND=noninteractive \
        apt-get -o DPkg::Lock::Timeout="$apt_lock_wait_seconds" "$@"
}

# apt-get update takes the lists lock, which DPkg::Lock::Timeout does not cover
# on every apt version, so a busy lock is waited for here; any other failure
# (no root, no network) ends it at once.
apt_get_update() {
    local waited=0 output
    until output=$(apt_get update -qq 2>&1); do
        if ! grep -qi "lock" <<<"$output" || ((waited >= apt_lock_wait_seconds)); then
            echo "$output" >&2
            return 1
        fi
        echo "apt-get update waits for another package manager's lock." >&2
        sleep 10
        waited=$((waited + 10))
    done
    [[ -z "$output" ]] || echo "$output"
}

install_missing_packages() {
    local missing
    mapfile -t missing < <(missing_packages "$@")
    ((${#missing[@]} == 0)) && return 0
    echo "Installing: ${missing[*]}"
    apt_get_update
    # Installing what is missing never removes anything: should apt want to
    # (a multiarch library whose twin for the build machine it cannot match),
    # it fails instead.
    apt_get install -y -qq --no-install-recommends --no-remove "${missing[@]}" >/dev/null
}
