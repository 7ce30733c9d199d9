#!/usr/bin/env bash
# A new version needs CMakeLists.txt's project() alone: in a copy of the
# sources whose project says 9.8, a build configured afresh names 9.8 in
# everything it makes that carries the version, and nothing that the copy
# makes or holds still names the old one; every catalog stays finished.
#   version_bump_test.sh SOURCE WORK CMAKE GENERATOR PYTHON LUPDATE
# WORK is emptied first, and removed again when all is well. Only what shows
# the version is built: the program and the window's lines in every language.
set -euo pipefail
source=$1 work=$2 cmake=$3 generator=$4 python=$5 lupdate=$6
new=9.8

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
# expect FILE TEXT: FILE holds TEXT.
expect() {
    grep -qF -- "$2" "$1" || fail "$1 does not hold \"$2\""
}

old=$(sed -n 's/^project(Velmora VERSION \([0-9.]*\).*/\1/p' "$source/CMakeLists.txt")
[[ -n "$old" ]] || { echo "no project version in $source/CMakeLists.txt" >&2; exit 1; }
[[ "$old" != "$new" ]] || new=9.9

# The sources as they are checked out (changes not yet committed included),
# without build folders or anything git ignores; outside git, all but those.
rm -rf "$work"
mkdir -p "$work/source"
copy=$work/source
if git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    (cd "$source" && git ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' file; do [[ ! -e "$file" ]] || printf '%s\0' "$file"; done |
        xargs -0 cp --parents -t "$copy")
else
    tar -C "$source" --exclude='./build*' --exclude=node_modules -cf - . | tar -C "$copy" -xf -
fi
sed -i "s/^project(Velmora VERSION $old\b/project(Velmora VERSION $new/" "$copy/CMakeLists.txt"
grep -q "^project(Velmora VERSION $new " "$copy/CMakeLists.txt" || { echo "the version was not bumped" >&2; exit 1; }

build=$work/build
"$cmake" -S "$copy" -B "$build" -G "$generator" -DCMAKE_BUILD_TYPE=None >"$work/configure.log" ||
    { cat "$work/configure.log"; exit 1; }
jobs=$(nproc)
((jobs <= 4)) || jobs=4
"$cmake" --build "$build" --parallel "$jobs" --target velmora window_lines_in_every_language >"$work/build.log" ||
    { tail -n 40 "$work/build.log"; exit 1; }

# The program's --version.
version_line=$("$build/ui/velmora" --version)
[[ "$version_line" == "Velmora $new" ]] || fail "velmora --version says \"$version_line\""

# The results area's first lines as the window shows them, in every language:
# the English exactly, each translation with the new version and no
# placeholder left.
LC_ALL=C.UTF-8 LANGUAGE=en QT_QPA_PLATFORM=offscreen "$build/tests/ui/window_lines_in_every_language" \
    "$copy/tests/languages/agreement_cases.json" "$work/window_lines.json" >/dev/null
"$python" - "$work/window_lines.json" "$new" <<'EOF' || fail "the window's first lines (above)"
import json, sys
shown, new = json.load(open(sys.argv[1], encoding="utf-8")), sys.argv[2]
bad = 0
for language in shown["languages"]:
    lines = shown["shown"][language]["start"]["lines"]
    named = [line for line in lines if new in line and "%1" not in line]
    if language == "en":
        good = lines[5] == f"Velmora version {new}"
    else:
        good = len(named) == 1 and not any("%1" in line for line in lines)
    if not good:
        print(f"{language}: {lines}", file=sys.stderr)
        bad += 1
sys.exit(bad > 0)
EOF

# What the Debian package is made from: its version (CPack names the package
# velmora_<version>_<architecture>.deb after it), the changelog, the manual
# page and the AppStream metadata.
expect "$build/CPackConfig.cmake" "set(CPACK_PACKAGE_VERSION \"$new\")"
expect "$build/packaging/changelog" "velmora ($new) unstable"
expect "$build/packaging/velmora.6" "\"Velmora $new\""
expect "$build/packaging/velmora.metainfo.xml.english" "<release version=\"$new\""
# The Windows resource and manifest are configured by a Windows build only:
# here they are configured as it configures them, from the project's version.
cat >"$work/windows.cmake" <<'EOF'
configure_file(${FROM}/velmora.rc.in ${TO}/velmora.rc @ONLY)
configure_file(${FROM}/velmora.manifest.in ${TO}/velmora.manifest @ONLY)
EOF
"$cmake" -DPROJECT_VERSION="$new" -DPROJECT_VERSION_MAJOR="${new%%.*}" -DPROJECT_VERSION_MINOR="${new#*.}" \
    -DFROM="$copy/ui" -DTO="$work/windows" -P "$work/windows.cmake"
expect "$work/windows/velmora.rc" "VALUE \"ProductVersion\", \"$new\""
expect "$work/windows/velmora.rc" "FILEVERSION ${new%%.*},${new#*.},0,0"
expect "$work/windows/velmora.manifest" "version=\"$new.0.0\""
# The page's build takes the version from what CMake configures for it.
expect "$build/web/page_inputs.json" "\"version\" : \"$new\""

# Nothing the copy holds or its build wrote names the old version where a
# version is named: in a file name, after the program's name, or as a
# version's value.
old_pattern=${old//./\\.}
version_named="(velmora[-_ ]\(?|version[ =\"]+)$old_pattern([^0-9]|$)"
# The page's tests are changed in step with the page (their cache name and
# first lines); until then they name the version themselves.
left=$(cd "$work" || exit; grep -rliE --exclude-dir=node_modules "$version_named" source build/packaging build/web \
    build/ui/velmora_version.h build/CPackConfig.cmake | grep -v '^source/tests/web/' || true)
[[ -z "$left" ]] || fail "these still name version $old: $(echo "$left" | tr '\n' ' ')"

# Every catalog still finished, none of them touched by the new version.
"$python" "$copy/translations/check_translations.py" "$lupdate" "$copy" ||
    fail "the catalogs are no longer finished"

((failures == 0)) || exit 1
echo "version $old -> $new: the program, the window, the packages and the page all say $new"
# Kept only for a failure's investigation.
rm -rf "$work"
