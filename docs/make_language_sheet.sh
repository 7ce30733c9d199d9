#!/usr/bin/env bash
# Renews docs/languages.png: the window after a typical press (20 games, 12 won,
# 4 drawn, opponents at 1800) in each of its languages, first at 96 dpi and
# below at 150 % (QT_SCALE_FACTOR=1.5: what Qt 6 does on a desktop scaled to
# 150 %, drawing every control and font at 1.5 times its size), each window
# under the name of its language. Drawn offscreen by tests/ui/window_picture,
# started with the language in LANGUAGE and LANG as a desktop session sets
# them. Needs a build with the tests (scripts/test.sh) and ImageMagick
# (scripts/install-deps.sh installs both).
#   bash docs/make_language_sheet.sh [BUILD_FOLDER]    (default build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
picture=$build/tests/ui/window_picture
[[ -x "$picture" ]] || { echo "no $picture: build the tests first (scripts/test.sh)" >&2; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_RUNTIME_DIR=$scratch

# Every language, English first, and the locale a desktop session of it sets
# LANG to: the one list (translations/languages.tsv).
languages=$(python3 translations/languages.py code)
declare -A locales=()
while IFS=$'\t' read -r language locale; do
    locales[$language]=$locale
done < <(python3 translations/languages.py code locale)
# ImageMagick writes no time stamps, so that the same windows give the same file.
png=(-define "png:exclude-chunks=date,time" +set date:create +set date:modify)

for scale in 1 1.5; do
    tiles=()
    for language in $languages; do
        tile=$scratch/$scale-$language.png
        env -u LC_ALL -u LC_MESSAGES LANGUAGE="$language" LANG="${locales[$language]}.UTF-8" \
            QT_SCALE_FACTOR=$scale "$picture" -platform offscreen "$tile"
        tiles+=(-label "$language" "$tile")
    done
    case $scale in 1) title="96 dpi" ;; 1.5) title="150 %" ;; esac
    montage -font Liberation-Sans -pointsize 16 -background white -tile 7x \
        -geometry +12+8 -gravity north "${tiles[@]}" "$scratch/$scale-grid.png"
    convert -font Liberation-Sans-Bold -pointsize 22 -background white -gravity northwest \
        label:"  $title" "$scratch/$scale-grid.png" -append "$scratch/$scale.png"
done
convert -background white "$scratch/1.png" "$scratch/1.5.png" -append +repage \
    "${png[@]}" docs/languages.png
echo "Wrote docs/languages.png"
