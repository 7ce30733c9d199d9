#!/usr/bin/env bash
# Proves that a release is built again to the byte: two clones of the commit
# checked out here, in folders of different names and depths, each run
# scripts/release.sh, one after the other (so at different times) and each
# under its own umask, time zone, locale and number of parallel jobs. The two
# dist/ folders must hold the same files with the same bytes; for each file that
# differs, diffoscope shows how, and the check fails. Installs what is missing.
#   bash scripts/check-reproducible.sh
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/packages.sh

install_missing_packages git diffoscope-minimal
commit=$(git rev-parse HEAD)
[[ -z "$(git status --porcelain --untracked-files=normal)" ]] ||
    echo "Uncommitted changes are not part of the check: it builds the commit $commit."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A clone of the commit in FOLDER, made and built under the given umask, time
# zone, locale and job count.
#   build_release FOLDER UMASK TZ LC_ALL JOBS
build_release() {
    local folder=$1 mask=$2 zone=$3 locale=$4 jobs=$5 start=$SECONDS
    echo "== $(date -u '+%H:%M:%S') release in $folder: umask $mask, TZ=$zone, LC_ALL=$locale, $jobs jobs"
    (
        umask "$mask"
        mkdir -p "$(dirname "$folder")"
        git clone -q --no-checkout "$PWD" "$folder"
        cd "$folder"
        git cat-file -e "$commit^{commit}" 2>/dev/null || git fetch -q origin "$commit"
        git checkout -q --detach "$commit"
        TZ=$zone LC_ALL=$locale VELMORA_JOBS=$jobs bash scripts/release.sh
    )
    echo "== the release in $folder took $((SECONDS - start)) s"
}

files_in() {
    (cd "$1" && find . -type f -printf '%P\n' | LC_ALL=C sort)
}

# Both dist/ folders hold the same file names, and each file the same bytes.
#   compare_releases DIST DIST
compare_releases() {
    local first=$1 second=$2 file differing=0
    if ! diff <(files_in "$first") <(files_in "$second"); then
        echo "The two releases hold different files (above)." >&2
        differing=1
    fi
    while IFS= read -r file; do
        [[ -f "$second/$file" ]] || continue
        if cmp -s "$first/$file" "$second/$file"; then
            echo "same: $file"
        else
            echo "DIFFERENT: $file"
            diffoscope --no-progress "$first/$file" "$second/$file" || true
            differing=1
        fi
    done < <(files_in "$first")
    return $differing
}

# Job counts of 3 and 2 order the steps differently and both keep two
# processors busy; one job would leave a processor idle for minutes.
build_release "$work/first/velmora" 022 UTC0 C.UTF-8 3
build_release "$work/second/a/deeper/checkout-of-velmora" 077 XST-13:45 C 2
if compare_releases "$work/first/velmora/dist" "$work/second/a/deeper/checkout-of-velmora/dist"; then
    echo "The two releases are the same to the byte."
else
    echo "The two releases differ: a download is not reproducible (diffoscope's output above)." >&2
    exit 1
fi
