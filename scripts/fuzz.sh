#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for SECONDS (default 600),
# both at once, after replaying the committed corpora in fuzz/corpus/.
#   bash scripts/fuzz.sh [SECONDS]
# A finding fails the script. Its input is kept in fuzz/findings/; once the fault
# is fixed, commit that input to fuzz/corpus/<target>/ so every run replays it.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
targets=(evaluation_fuzzer conversions_fuzzer pgn_fuzzer)

bash scripts/install-deps.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --parallel "$(nproc)"

mkdir -p fuzz/findings
declare -A dictionaries=([evaluation_fuzzer]=numbers.dict [conversions_fuzzer]=numbers.dict
                         [pgn_fuzzer]=pgn.dict)
declare -A pids
for target in "${targets[@]}"; do
    # New inputs go to the build tree, so the committed seeds stay as they are
    # while what one run learnt still helps the next.
    mkdir -p "build-fuzz/corpus/$target"
    "build-fuzz/fuzz/$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
        -dict="fuzz/${dictionaries[$target]}" -artifact_prefix="fuzz/findings/$target-" \
        "build-fuzz/corpus/$target" "fuzz/corpus/$target" >"build-fuzz/$target.log" 2>&1 &
    pids[$target]=$!
done

failed=0
for target in "${targets[@]}"; do
    if wait "${pids[$target]}"; then
        runs=$(sed -n 's/^Done \([0-9]*\) runs in \([0-9]*\) second.*/\1 runs in \2 s/p' \
            "build-fuzz/$target.log")
        echo "$target: ${runs:-?}, no finding"
    else
        failed=1
        echo "$target: FINDING (log: build-fuzz/$target.log)" >&2
        grep -E -A20 '^==[0-9]+==ERROR|broken invariant|runtime error|deadly signal' \
            "build-fuzz/$target.log" | head -60 >&2 || tail -40 "build-fuzz/$target.log" >&2
    fi
done
if [[ $failed -ne 0 ]]; then
    echo "The inputs that failed are in fuzz/findings/. Replay one with" >&2
    echo "  build-fuzz/fuzz/<target> fuzz/findings/<file>" >&2
    echo "and, once it is fixed, commit it to fuzz/corpus/<target>/ as a regression case." >&2
    exit 1
fi
