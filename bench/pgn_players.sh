#!/usr/bin/env bash
# The games reader on a server's archive: a generated collection in which each
# of PLAYERS (default 1,000,000) distinct players plays, at least 100 MB. It
# prints the reading's time, the end of reading's (sorting the players), the
# peak memory against the finished table's need, and the chooser's filter for
# a keystroke in the reader alone and in the window's chooser (offscreen),
# medians of RUNS (default 5).
#   bash bench/pgn_players.sh [PLAYERS] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
players=${1:-1000000}
runs=${2:-5}

bash scripts/install-deps.sh
cmake --preset bench >/dev/null
cmake --build --preset bench --target pgn_collection_generator pgn_players \
    chooser_keystroke_bench >/dev/null
folder=build-bench/pgn-players
mkdir -p "$folder"
collection=$folder/players-$players.pgn
[[ -s "$collection" ]] ||
    build-bench/bench/pgn_collection_generator --players "$players" --every-player \
        --megabytes 100 --seed 3 >"$collection"
cat "$collection" >/dev/null # into the page cache

echo "collection: $(($(stat -c %s "$collection") / 1000000)) MB;" \
    "load average $(cut -d' ' -f1-3 /proc/loadavg)"
build-bench/bench/pgn_players "$collection" "$runs"
VELMORA_CHOOSER_COLLECTION=$collection QT_QPA_PLATFORM=offscreen \
    build-bench/bench/chooser_keystroke_bench 2>/dev/null | grep -A1 '^RESULT'
