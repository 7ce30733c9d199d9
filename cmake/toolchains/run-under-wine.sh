#!/bin/sh
# Runs one Windows program of the build under Wine, for CTest and GoogleTest's
# test discovery:
#   sh run-under-wine.sh WINE PROGRAM [ARGUMENT...]
# Now and then Wine ends a program it was asked to start with a failure
# before the program has run at all: nothing written, in a few hundredths of a
# second. Every test program here writes a header first thing (GoogleTest and
# Qt Test both do, and flush it), so a failure with no output at all is Wine's,
# and the program is started once more. Its second start decides. Each such
# retry is told on standard error and, when WINE_RETRIES_LOG names a file,
# added to it, so that the run can say how often it happened.
wine=$1
shift
output=$(mktemp) || exit 1
errors=$(mktemp) || exit 1
trap 'rm -f "$output" "$errors"' EXIT
attempt=1
while :; do
    status=0
    "$wine" "$@" >"$output" 2>"$errors" || status=$?
    if [ "$status" -eq 0 ] || [ -s "$output" ] || [ -s "$errors" ] || [ "$attempt" -eq 2 ]; then
        break
    fi
    retry="Wine ended $* with status $status before the program wrote anything; started it once more"
    echo "run-under-wine: $retry" >&2
    [ -z "${WINE_RETRIES_LOG:-}" ] || echo "$retry" >>"$WINE_RETRIES_LOG"
    attempt=2
done
cat "$output"
cat "$errors" >&2
exit "$status"
