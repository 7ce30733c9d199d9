#!/usr/bin/env bash
# Writes the licences of what the Windows downloads carry besides Velmora's own
# code into FOLDER (replaced): a README.txt naming each component, its version
# and the Debian source package, of exactly that version, it is built from, and
# the licence texts it refers to, taken from the build machine's Debian
# packages. The same packages give the same bytes: nothing here depends on the
# time, the user or the build folder.
#   bash collect-licences.sh FOLDER VELMORA_VERSION [HOMEPAGE_URL]
set -euo pipefail
folder=$1 velmora_version=$2 homepage=${3:-}

# "NAME VERSION" of the source package a binary package was built from.
source_of() {
    dpkg-query -W -f='${source:Package} ${source:Version}' "$1"
}

# The upstream version of a Debian version: no epoch, no Debian revision, no
# repacking suffix ("2:6.2.1+dfsg1-1.1" is 6.2.1, "1:1.2.13.dfsg-1" 1.2.13).
upstream_version() {
    local version=${1#*:}
    version=${version%%-*}
    version=${version%%+*}
    echo "${version%.dfsg*}"
}

# The paragraphs of a machine-readable Debian copyright file whose "Files:"
# name PATTERN (an awk regular expression), except those naming EXCLUDED,
# followed by the stand-alone "License:" paragraphs they refer to.
#   copyright_paragraphs FILE PATTERN EXCLUDED
copyright_paragraphs() {
    awk -v pattern="$2" -v excluded="$3" '
        BEGIN { RS = ""; ORS = "\n\n" }
        /^Files:/ && $0 ~ pattern && $0 !~ excluded {
            print
            if (match($0, /\nLicense: [^\n]*/))
                wanted[substr($0, RSTART + 10, RLENGTH - 10)] = 1
            next
        }
        /^License:/ { standalone[++count] = $0 }
        END {
            for (i = 1; i <= count; i++) {
                name = standalone[i]
                sub(/\n.*/, "", name)
                sub(/^License: /, "", name)
                if (name in wanted) print standalone[i]
            }
        }' "$1"
}

# The GCC Runtime Library Exception, as the compiler's runtime package quotes it.
gcc_exception() {
    awk '/^GCC RUNTIME LIBRARY EXCEPTION$/ { on = 1 }
         on { print }
         on && /^requirements of the license of GCC\.$/ { exit }' "$1"
}

read -r qt_package qt_version <<<"$(source_of qt6-base-dev)"
read -r qt_catalogs_package qt_catalogs_version <<<"$(source_of qt6-translations-l10n)"
read -r gmp_package gmp_version <<<"$(source_of libgmp-dev)"
read -r mpfr_package mpfr_version <<<"$(source_of libmpfr-dev)"
runtime=gcc-mingw-w64-x86-64-posix-runtime
read -r gcc_package gcc_version <<<"$(source_of "$runtime")"
read -r mingw_package mingw_version <<<"$(source_of mingw-w64-x86-64-dev)"
read -r unicode_package unicode_version <<<"$(source_of unicode-data)"
read -r libarchive_package libarchive_version <<<"$(source_of libarchive-dev)"
read -r zlib_package zlib_version <<<"$(source_of zlib1g-dev)"
read -r bzip2_package bzip2_version <<<"$(source_of libbz2-dev)"
read -r xz_package xz_version <<<"$(source_of liblzma-dev)"
read -r zstd_package zstd_version <<<"$(source_of libzstd-dev)"

rm -rf "$folder"
mkdir -p "$folder"
cp /usr/share/common-licenses/GPL-3 "$folder/GPL-3.txt"
cp /usr/share/common-licenses/LGPL-3 "$folder/LGPL-3.txt"
cp /usr/share/doc/libqt6core6/copyright "$folder/Qt-copyright.txt"
cp /usr/share/doc/qt6-translations-l10n/copyright "$folder/Qt-translations-copyright.txt"
cp /usr/share/doc/libgmp10/copyright "$folder/GMP-copyright.txt"
cp /usr/share/doc/libmpfr6/copyright "$folder/MPFR-copyright.txt"
cp /usr/share/doc/unicode-data/copyright "$folder/Unicode-copyright.txt"
cp /usr/share/doc/libarchive13/copyright "$folder/libarchive-copyright.txt"
cp /usr/share/doc/zlib1g/copyright "$folder/zlib-copyright.txt"
cp /usr/share/doc/libbz2-1.0/copyright "$folder/bzip2-copyright.txt"
cp /usr/share/doc/liblzma5/copyright "$folder/xz-copyright.txt"
cp /usr/share/doc/libzstd1/copyright "$folder/zstd-copyright.txt"
gcc_exception "/usr/share/doc/$runtime/copyright" >"$folder/GCC-runtime-library-exception-3.1.txt"
copyright_paragraphs /usr/share/doc/mingw-w64-x86-64-dev/copyright \
    'winpthreads/' 'winpthreads/tests' >"$folder/winpthreads-licence.txt"
for file in GCC-runtime-library-exception-3.1.txt winpthreads-licence.txt; do
    [[ -s "$folder/$file" ]] || { echo "$file came out empty" >&2; exit 1; }
done

if [[ -n "$homepage" ]]; then
    velmora_source="Velmora's source: $homepage"
else
    velmora_source="Velmora's source comes with each of its releases."
fi

cat >"$folder/README.txt" <<EOF
Licences of Velmora for Windows and of the software that comes with it
======================================================================

Velmora $velmora_version is free software under the GNU General Public License,
version 3 or later: LICENSE.txt, beside velmora.exe.
$velmora_source

Velmora for Windows carries, besides its own code, the free software below,
each under its own licence. Each part is built from the Debian source package
named, of exactly that version: on Debian, "apt-get source NAME=VERSION"
fetches it, and snapshot.debian.org keeps every version of every package.
Velmora's source has the options each part was built with
(scripts/lib/windows-deps.sh, scripts/windows/qt-configure.options), so the
program can be rebuilt, or relinked with changed libraries, from the sources.

Qt $(upstream_version "$qt_version") (qtbase)
  Files: Qt6Core.dll, Qt6Gui.dll, Qt6Widgets.dll, platforms\qwindows.dll,
         styles\qwindowsvistastyle.dll
  Licence: GNU Lesser General Public License, version 3 (LGPL-3.txt, which
           adds its permissions to GPL-3.txt)
  Source: Debian source package $qt_package $qt_version
  Copyright holders, and the licences of the code Qt includes: Qt-copyright.txt

Qt's translations $(upstream_version "$qt_catalogs_version") (qttranslations), Qt's own texts
  Files: translations\qtbase_*.qm
  Licence: GNU General Public License, version 3 (GPL-3.txt), with The Qt
           Company's GPL Exception 1.0
  Source: Debian source package $qt_catalogs_package $qt_catalogs_version
  Copyright holders: Qt-translations-copyright.txt

GNU MPFR $(upstream_version "$mpfr_version")
  Files: linked into velmora.exe
  Licence: GNU Lesser General Public License, version 3 or later (LGPL-3.txt,
           GPL-3.txt)
  Source: Debian source package $mpfr_package $mpfr_version
  Copyright holders: MPFR-copyright.txt

GNU MP (GMP) $(upstream_version "$gmp_version")
  Files: linked into velmora.exe
  Licence: GNU Lesser General Public License, version 3 or later (LGPL-3.txt,
           GPL-3.txt), under which Velmora uses it; or, at one's choice, the
           GNU General Public License, version 2 or later
  Source: Debian source package $gmp_package $gmp_version
  Copyright holders: GMP-copyright.txt

libarchive $(upstream_version "$libarchive_version")
  Files: libarchive.dll
  Licence: the BSD 2-clause licence, and for some of its files other
           permissive licences (other BSD licences, the MIT licence, CC0,
           public domain): all quoted in libarchive-copyright.txt, with the
           copyright holders
  Source: Debian source package $libarchive_package $libarchive_version

zlib $(upstream_version "$zlib_version")
  Files: linked into libarchive.dll
  Licence and copyright holders: zlib-copyright.txt (the zlib licence)
  Source: Debian source package $zlib_package $zlib_version

bzip2 $(upstream_version "$bzip2_version"), its library libbzip2
  Files: linked into libarchive.dll
  Licence and copyright holders: bzip2-copyright.txt (a BSD-style licence)
  Source: Debian source package $bzip2_package $bzip2_version

liblzma, of XZ Utils $(upstream_version "$xz_version")
  Files: linked into libarchive.dll
  Licence: in the public domain (xz-copyright.txt, which names the
           authors and the licences of the rest of XZ Utils, not shipped)
  Source: Debian source package $xz_package $xz_version

Zstandard (zstd) $(upstream_version "$zstd_version")
  Files: linked into libarchive.dll
  Licence: the BSD 3-clause licence, under which Velmora uses it; or, at
           one's choice, the GNU General Public License, version 2
           (zstd-copyright.txt, with the copyright holders)
  Source: Debian source package $zstd_package $zstd_version

The GNU compiler's runtime libraries, GCC $(upstream_version "$(dpkg-query -W -f='${Version}' "$runtime")")
  Files: libstdc++-6.dll, libgcc_s_seh-1.dll
  Licence: GNU General Public License, version 3 or later (GPL-3.txt), with
           the GCC Runtime Library Exception, version 3.1
           (GCC-runtime-library-exception-3.1.txt)
  Source: Debian source package $gcc_package $gcc_version

The Unicode Character Database $(upstream_version "$unicode_version"), its case folding and decompositions
  Files: tables made from CaseFolding.txt and UnicodeData.txt, compiled into
         velmora.exe, with which the names of players are compared
  Licence and copyright holders: Unicode-copyright.txt (the Unicode data
           files' licence, as Debian's unicode-data package quotes it)
  Source: Debian source package $unicode_package $unicode_version

winpthreads, of mingw-w64 $(upstream_version "$mingw_version")
  Files: libwinpthread-1.dll
  Licence and copyright holders: winpthreads-licence.txt (an MIT-style
           licence, as Debian's mingw-w64 packages quote it)
  Source: Debian source package $mingw_package $mingw_version
EOF
