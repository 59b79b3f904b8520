#!/usr/bin/env bash
# Measures the desktop game as a player runs it, in a real window under Xvfb at 1280×720,
# with SDL's software renderer and with OpenGL (llvmpipe on a machine without a GPU):
#   - start to first frame: the wall time of a run that stops after its first frame
#     (loading, the first drawing and leaving included), the median of RUNS runs;
#   - peak memory (maximum resident set) of a SECONDS-long run;
#   - CPU seconds per second of that run, its frames per second and CPU per frame.
# For the main menu (scene 0) and level 1 (scene 1). Needs xvfb (Debian's xvfb package) and
# GNU time (/usr/bin/time). The sound goes to SDL's dummy device, so sounds are made as on
# a machine with a sound card.
#   tools/perf/measure.sh [BINARY]      (default build/leapling; RUNS=9 SECONDS_PER_RUN=10)
set -euo pipefail
cd "$(dirname "$0")/../.."
binary=$(realpath "${1:-build/leapling}")
runs=${RUNS:-9}
seconds=${SECONDS_PER_RUN:-10}
display=:${PERF_DISPLAY:-91}

Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
sleep 1
export DISPLAY=$display SDL_AUDIODRIVER=dummy
store=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null; rm -rf "$store"' EXIT
# A chosen character, so that the menu's buttons lead straight on.
# (the store file's own format: docs/save-file.md)
cat >"$store/store.json" <<'STORE'
{"format": "leapling-store", "version": 1, "keys": {"CharacterType": {"kind": "int", "value": 1}}}
STORE

median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

printf '%-9s %-6s %12s %10s %11s %6s %12s\n' renderer scene "first frame" "peak MiB" "CPU s/s" fps "CPU ms/frame"
for renderer in software opengl; do
    for scene in 0 1; do
        first=$(for _ in $(seq "$runs"); do
            SDL_RENDER_DRIVER=$renderer /usr/bin/time -f '%e' -o /tmp/leapling-time.$$ \
                "$binary" --store "$store" --scene "$scene" --frames 1 >/dev/null 2>&1
            cat /tmp/leapling-time.$$
        done | median)
        SDL_RENDER_DRIVER=$renderer /usr/bin/time -f '%e %U %S %M' -o /tmp/leapling-time.$$ \
            "$binary" --store "$store" --scene "$scene" --seconds "$seconds" --dump-state \
            2>/dev/null >/tmp/leapling-dump.$$
        read -r wall user system kilobytes </tmp/leapling-time.$$
        frames=$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["frames"])' /tmp/leapling-dump.$$)
        awk -v r="$renderer" -v s="$scene" -v f="$first" -v w="$wall" -v u="$user" -v y="$system" \
            -v k="$kilobytes" -v n="$frames" 'BEGIN {
                cpu = u + y
                printf "%-9s %-6s %10.2f s %10.0f %11.2f %6.0f %12.1f\n", r, (s == 0 ? "menu" : "level1"),
                       f, k / 1024, cpu / w, n / w, 1000 * cpu / n }'
    done
done
rm -f /tmp/leapling-time.$$ /tmp/leapling-dump.$$
