#!/usr/bin/env bash
# Counts the instructions of a drawn frame in a DrawSoftware benchmark with callgrind: only
# inside DrawList::Draw (SDL's blitters included), only in the measured loop of the last run,
# so the figure does not move with the machine's load as the benchmark's time does. Prints
# the instructions a frame, then the functions that spend most of them.
#   tools/perf/draw-instructions.sh BENCH_BINARY FILTER   (e.g. build/leapling_bench Level1_2532)
set -euo pipefail
binary=$1 filter=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# Every run before the last is dumped apart when its loop starts; the last file left holds
# the last run's loop alone.
frames=$(valgrind --tool=callgrind --callgrind-out-file="$out/draw" --compress-strings=no \
    --compress-pos=no --toggle-collect='engine::DrawList::Draw(SDL_Renderer*)' \
    --dump-before='benchmark::State::StartKeepRunning()' "$binary" \
    --benchmark_filter="DrawSoftware/$filter" --benchmark_min_time=1 2>/dev/null |
    awk '/^DrawSoftware/ { print $NF }')
# A function's own cost: the cost lines under its name, leaving out those of its calls.
awk -v frames="$frames" '
    /^fn=/ { fn = substr($0, 4); next }
    /^calls=/ { call = 1; next }
    /^[0-9+-]/ { if (call) { call = 0; next } own[fn] += $2; all += $2 }
    END {
        printf "%d frames, %d instructions a frame\n", frames, all / frames
        for (f in own) printf "%12d  %s\n", own[f] / frames, f
    }' "$out/draw" | { read -r head; echo "$head"; sort -rn | head -12; }
