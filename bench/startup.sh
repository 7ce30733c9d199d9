#!/usr/bin/env bash
# Start-up time (exec until the window is mapped and drawn) and peak resident
# memory of Velmora, side by side with a minimal Qt Widgets window, both on the
# same virtual X server, alternating the two.
#   bash bench/startup.sh [RUNS]      (default 15; at least 11)
# The program speaks the language the environment asks for, as it does on a
# desktop: LANGUAGE=de LANG=de_DE.UTF-8 bash bench/startup.sh measures the
# German window. VELMORA_BENCH_BUILD names another build folder with the
# benchmarks than build-bench (the bench preset's).
# Single runs scatter by tens of per cent on a busy machine; compare medians.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-15}
build=${VELMORA_BENCH_BUILD:-build-bench}

if [[ -z "${VELMORA_STARTUP_ON_XVFB:-}" ]]; then
    bash scripts/install-deps.sh
    [[ -n "${VELMORA_BENCH_BUILD:-}" ]] || cmake --preset bench >/dev/null
    cmake --build "$build" --target velmora minimal_window first_paint
    VELMORA_STARTUP_ON_XVFB=1 exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$runs"
fi

export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR
XDG_RUNTIME_DIR=$(mktemp -d)
scratch=$(mktemp -d)
trap 'rm -rf "$XDG_RUNTIME_DIR" "$scratch"' EXIT

declare -A programs=([velmora]=$build/ui/velmora [minimal]=$build/bench/minimal_window)

# One start: milliseconds to the first drawing, then the peak memory in KiB.
# A start whose window first_paint could not watch in time (status 3) is
# started again.
measure() {
    local name=$1 ms rss status
    for _ in 1 2 3; do
        status=0
        ms=$("$build"/bench/first_paint /usr/bin/time -v -o "$scratch/time" \
            "${programs[$name]}" 2>"$scratch/stderr") || status=$?
        ((status == 3)) || break
    done
    ((status == 0)) || { cat "$scratch/stderr" >&2; return 1; }
    rss=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$scratch/time")
    echo "$ms" >>"$scratch/$name.ms"
    echo "$rss" >>"$scratch/$name.rss"
}

median() {
    sort -n "$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

load=$(cut -d' ' -f1-3 /proc/loadavg)
# A first start of each, not counted, so that both find the files in the cache.
measure velmora && measure minimal
rm -f "$scratch"/*.ms "$scratch"/*.rss

for ((i = 0; i < runs; ++i)); do
    if ((i % 2 == 0)); then
        measure velmora && measure minimal
    else
        measure minimal && measure velmora
    fi
done

vm=$(median "$scratch/velmora.ms")
mm=$(median "$scratch/minimal.ms")
vr=$(median "$scratch/velmora.rss")
mr=$(median "$scratch/minimal.rss")
echo "LANGUAGE=${LANGUAGE:-} LANG=${LANG:-} LC_ALL=${LC_ALL:-}"
echo "load average before: $load; after: $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%d runs each, medians     start-up (ms)   peak RSS (KiB)\n' "$runs"
printf '  velmora                  %10.1f   %14d\n' "$vm" "$vr"
printf '  minimal Qt window        %10.1f   %14d\n' "$mm" "$mr"
awk -v vm="$vm" -v mm="$mm" -v vr="$vr" -v mr="$mr" \
    'BEGIN { printf "  ratio (target <= 1.10)  %10.2f   %14.2f\n", vm / mm, vr / mr }'
echo "  all start-ups (ms): velmora $(sort -n "$scratch/velmora.ms" | paste -sd' ')"
echo "                      minimal $(sort -n "$scratch/minimal.ms" | paste -sd' ')"
