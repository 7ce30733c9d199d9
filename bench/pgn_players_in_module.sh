#!/usr/bin/env bash
# The games reader of the page's module on a server's archive: pgn_players
# (the reading, its end, the peak against the finished table's need, the
# filter) built for wasm32 as the module is, and run under node on the
# collection of pgn_players.sh; then the page's module itself reading it
# through games.js, with the chooser's filter bits made, and its memory after.
# Run bash scripts/web.sh and bash bench/pgn_players.sh first.
#   bash bench/pgn_players_in_module.sh [PLAYERS] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
players=${1:-1000000}
runs=${2:-3}
collection=build-bench/pgn-players/players-$players.pgn
[[ -s "$collection" ]] || {
    echo "no $collection: run bash bench/pgn_players.sh $players first" >&2
    exit 1
}
export NODE_PATH=/usr/share/nodejs
# As the module's own build compiles the reader and links its allocator and
# its memory's growth (web/module/CMakeLists.txt).
program=build-web/bench/pgn_players_in_module.js
mkdir -p "$(dirname "$program")"
em++ -std=c++20 -O2 -finline-functions -D_LIBCPP_DISABLE_EXTERN_TEMPLATE -I. \
    bench/pgn_players.cpp build-web/pgn/libvelmora_pgn.a -sNODERAWFS=1 \
    -sALLOW_MEMORY_GROWTH=1 -sMAXIMUM_MEMORY=4GB -sMALLOC=emmalloc \
    -sMEMORY_GROWTH_GEOMETRIC_STEP=0.1 -o "$program"
echo "load average $(cut -d' ' -f1-3 /proc/loadavg)"
# This emscripten's loader fetches the module's file with node's fetch, which
# takes no plain path.
node --no-experimental-fetch "$program" "$collection" "$runs"
node bench/web_module_memory.js "${VELMORA_MODULE:-build-web/web/module/velmora_module.js}" "$collection"
