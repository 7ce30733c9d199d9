# shellcheck shell=bash
# Sourced by the cross-build scripts, after lib/packages.sh: the target's Debian
# architecture, its package lists, its libraries, and timing of the steps.

# The Debian architecture of a GNU triple: aarch64-linux-gnu -> arm64.
debian_arch() {
    dpkg-architecture -t "$1" -qDEB_HOST_ARCH 2>/dev/null
}

# Makes apt know the packages of the given foreign architectures (multiarch), and
# fetches their package lists where they are missing.
enable_foreign_architectures() {
    local arch added=0
    for arch in "$@"; do
        [[ "$arch" == "$(dpkg --print-architecture)" ]] && continue
        if ! dpkg --print-foreign-architectures | grep -qx "$arch"; then
            echo "Adding the foreign architecture $arch"
            as_root dpkg --add-architecture "$arch"
            added=1
        fi
        # The lists lack an architecture added since the last update.
        compgen -G "/var/lib/apt/lists/*_binary-${arch}_Packages*" >/dev/null || added=1
    done
    ((added == 0)) || apt_get_update
}

# Downloads the target's packages and unpacks them into ROOT (dpkg -x), outside
# dpkg's own database: multiarch installs only target libraries of exactly the
# build machine's version, which a target's package can lag behind, while
# unpacked ones need no match and no root. Does nothing when ROOT already holds
# the versions the package lists name.
#   unpack_target_packages ARCH ROOT PACKAGE...
unpack_target_packages() {
    local arch=$1 root=$2
    shift 2
    local -a qualified=("${@/%/:$arch}")
    local wanted
    wanted=$(apt-get download --print-uris "${qualified[@]}" | awk '{print $2}' | sort)
    if [[ -f "$root/.unpacked" && "$(cat "$root/.unpacked")" == "$wanted" ]]; then
        return 0
    fi
    rm -rf "$root"
    mkdir -p "$root/.debs"
    # apt-get download needs no root; as root it would hand the download to the
    # _apt user, which may not write here.
    (cd "$root/.debs" && apt-get -qq -o APT::Sandbox::User="$(id -un)" download "${qualified[@]}")
    local deb
    for deb in "$root"/.debs/*.deb; do
        dpkg -x "$deb" "$root"
    done
    rm -rf "$root/.debs"
    echo "$wanted" >"$root/.unpacked"
}

# Runs a command and records how long it took. A failing command ends the script
# as any other (errexit); print_step_times, run on exit, then names the step.
#   timed_step NAME COMMAND...
step_times=()
current_step=
timed_step() {
    local start=$SECONDS
    current_step=$1
    shift
    echo "== $current_step"
    "$@"
    step_times+=("$(printf '%5d s  %s' $((SECONDS - start)) "$current_step")")
    current_step=
}

print_step_times() {
    echo "== Time of each step"
    ((${#step_times[@]} == 0)) || printf '%s\n' "${step_times[@]}"
    [[ -z "$current_step" ]] || echo "failed: $current_step"
}
