#!/usr/bin/env bash
# Brings the window's catalogs up to date with the texts in ui/: a new text
# appears in each catalog as unfinished, to be translated; a text gone from
# the sources goes from the catalogs. English keeps only its plural forms.
# Translate with Qt Linguist (linguist) or any editor; the build compiles them.
#   bash translations/update.sh [FOLDER]    (FOLDER: where the catalogs are)
set -euo pipefail
cd "$(dirname "$0")/.."
folder=${1:-translations}
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
languages=$(sed -n 's/^set(VELMORA_LANGUAGES \(.*\))$/\1/p' translations/languages.cmake)
catalogs=()
for language in $languages; do
    catalogs+=("$folder/velmora_$language.ts")
done
options=(-silent -locations none -no-obsolete)
"$lupdate" "${options[@]}" ui -ts "${catalogs[@]}"
"$lupdate" "${options[@]}" -pluralonly ui -ts "$folder/velmora_en.ts"
