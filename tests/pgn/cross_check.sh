#!/usr/bin/env bash
# Checks the games reader against an independent one, Debian's pgn-extract, on
# generated collections (one with LF and one with CRLF line ends): for sampled
# players, the finished games, wins and draws that pgn-extract selects by their
# tags must equal the reader's tally.
#   cross_check.sh GENERATOR TALLY_PRINTER WORK_FOLDER
# Exits 77 (a skipped test) where pgn-extract is not installed.
set -euo pipefail
generator=$1
print_tally=$2
work=$3
pgn_extract=$(command -v pgn-extract || echo /usr/games/pgn-extract)
if [[ ! -x "$pgn_extract" ]]; then
    echo "pgn-extract is not installed (Debian package pgn-extract): nothing to check against"
    exit 77
fi
mkdir -p "$work"

# How many games of FILE pgn-extract selects with the tag criteria given, one
# per line, as its tag file.
selected() {
    local file=$1 criteria
    criteria=$(mktemp "$work/criteria.XXXXXX")
    printf '%s\n' "${@:2}" >"$criteria"
    # Its summary line follows a progress count that ends in a carriage return.
    "$pgn_extract" -t"$criteria" -o/dev/null "$file" 2>&1 | tr '\r' '\n' |
        sed -n 's/^\([0-9]*\) games\{0,1\} matched out of [0-9]*\.$/\1/p'
    rm -f "$criteria"
}

checked=0
for shape in lf crlf; do
    file=$work/collection-$shape.pgn
    options=(--games 3000 --players 60 --seed 7)
    [[ $shape == lf ]] || options=(--games 3000 --players 60 --seed 8 --crlf)
    "$generator" "${options[@]}" >"$file"
    "$print_tally" "$file" >"$work/tally-$shape.tsv"
    # The players with most games, and every seventh of the others.
    mapfile -t sample < <(awk -F'\t' 'NR <= 3 || NR % 7 == 0' "$work/tally-$shape.tsv")
    for line in "${sample[@]}"; do
        IFS=$'\t' read -r name _ played won drawn _ <<<"$line"
        wins=$(($(selected "$file" "White \"$name\"" 'Result "1-0"') +
                $(selected "$file" "Black \"$name\"" 'Result "0-1"')))
        losses=$(($(selected "$file" "White \"$name\"" 'Result "0-1"') +
                  $(selected "$file" "Black \"$name\"" 'Result "1-0"')))
        draws=$(($(selected "$file" "White \"$name\"" 'Result "1/2-1/2"') +
                 $(selected "$file" "Black \"$name\"" 'Result "1/2-1/2"')))
        finished=$((wins + draws + losses))
        if [[ "$finished $wins $draws" != "$played $won $drawn" ]]; then
            echo "$shape, $name: pgn-extract selects $finished finished, $wins won, $draws drawn;" \
                "the reader counts $played, $won, $drawn" >&2
            exit 1
        fi
        checked=$((checked + 1))
    done
    echo "$shape: ${#sample[@]} players agree with pgn-extract"
done
((checked > 0)) || { echo "no player was checked" >&2; exit 1; }
