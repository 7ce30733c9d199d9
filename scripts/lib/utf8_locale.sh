# shellcheck shell=bash
# Sourced by the scripts whose tools print more than ASCII.
#   with_utf8_locale COMMAND [ARGUMENTS...]
# Runs the command in a UTF-8 locale: the caller's own when it is one, else
# C.UTF-8 (always there on Debian) or the first UTF-8 locale installed. Under
# the C or POSIX locale, tools such as appstreamcli print every character
# outside ASCII, their check marks included, as "?". Without any UTF-8 locale
# the command runs as it is.

with_utf8_locale() {
    local name
    if [[ $(locale charmap 2>/dev/null) == UTF-8 ]]; then
        "$@"
        return
    fi
    name=$(locale -a 2>/dev/null | grep -m 1 -ix -e 'C\.utf-\?8' || true)
    [[ -n "$name" ]] || name=$(locale -a 2>/dev/null | grep -m 1 -i '\.utf-\?8$' || true)
    if [[ -n "$name" ]]; then
        LC_ALL=$name "$@"
    else
        "$@"
    fi
}
