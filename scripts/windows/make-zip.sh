#!/usr/bin/env bash
# Packs FOLDER into ZIP as FOLDER's name and everything below it, the same
# bytes for the same files whoever packs them, wherever and whenever: entries
# in a fixed order, every time SOURCE_DATE_EPOCH (stored as UTC), fixed
# permissions, and no owner or extra time fields (zip -X).
#   SOURCE_DATE_EPOCH=... bash scripts/windows/make-zip.sh FOLDER ZIP
set -euo pipefail
: "${SOURCE_DATE_EPOCH:?needs SOURCE_DATE_EPOCH}"
folder=$(realpath "$1")
zip_file=$(realpath -m "$2")
find "$folder" -type d -exec chmod 755 {} +
find "$folder" -type f -exec chmod 644 {} +
find "$folder" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
rm -f "$zip_file"
cd "$(dirname "$folder")"
# zip stores local times: UTC gives every machine the same.
find "$(basename "$folder")" | LC_ALL=C sort | TZ=UTC0 zip -X -q "$zip_file" -@
