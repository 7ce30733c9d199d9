#!/usr/bin/env bash
# Signs Windows programs in place (Authenticode, SHA-256) with Debian's
# osslsigncode and the release's code-signing certificate, which never lives in
# the repository:
#   VELMORA_CODESIGN_PKCS12          the certificate and its key (a PKCS#12 file)
#   VELMORA_CODESIGN_PASSWORD_FILE   the file holding its password, if it has one
#   VELMORA_CODESIGN_TIMESTAMP_URL   an RFC 3161 time-stamping server, if one is
#                                    to counter-sign (the signature then stays
#                                    valid after the certificate expires)
#   bash scripts/windows/sign.sh FILE...
set -euo pipefail
: "${VELMORA_CODESIGN_PKCS12:?names no code-signing certificate (a PKCS#12 file)}"
[[ -r "$VELMORA_CODESIGN_PKCS12" ]] ||
    { echo "cannot read the code-signing certificate $VELMORA_CODESIGN_PKCS12" >&2; exit 1; }
options=(-pkcs12 "$VELMORA_CODESIGN_PKCS12" -h sha256 -n Velmora)
[[ -z "${VELMORA_CODESIGN_PASSWORD_FILE:-}" ]] || options+=(-readpass "$VELMORA_CODESIGN_PASSWORD_FILE")
[[ -z "${VELMORA_CODESIGN_TIMESTAMP_URL:-}" ]] || options+=(-ts "$VELMORA_CODESIGN_TIMESTAMP_URL")
for file in "$@"; do
    signed=$file.signed
    rm -f "$signed"
    if ! osslsigncode sign "${options[@]}" -in "$file" -out "$signed" >/dev/null; then
        rm -f "$signed"
        echo "could not sign $file" >&2
        exit 1
    fi
    mv "$signed" "$file"
    echo "signed $file"
done
