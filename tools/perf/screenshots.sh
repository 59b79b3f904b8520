#!/usr/bin/env bash
# Takes the set of screenshots that drawing changes are checked against: every screen at
# 16:9, the main menu and level 1 also at 4:3 and 21:9, level 1 while the curtain opens and
# along the scripted route.
#   tools/perf/screenshots.sh BINARY OUTDIR
# Compare two sets with tools/perf/compare-screenshots.sh.
set -euo pipefail
binary=$(realpath "$1")
out=$2
cd "$(dirname "$0")/../.."
mkdir -p "$out"
shots=(
    "0 1.5 1280x720" "0 1.5 1024x768" "0 1.5 2520x1080" "0 0.3 1280x720"
    "1 2 1280x720" "1 2 1024x768" "1 2 2520x1080" "1 0.3 1280x720" "1 20 1280x720" "1 30 1280x720"
    "14 1.5 1280x720" "15 1.5 1280x720" "16 1.5 1280x720" "17 1.5 1280x720"
)
for shot in "${shots[@]}"; do
    read -r scene seconds size <<<"$shot"
    store=$(mktemp -d)
    input=()
    if [ "$scene" = 1 ] && [ "${seconds%.*}" -ge 20 ]; then
        input=(--input tests/scenarios/level1_playthrough.input)
    fi
    # The window scales linearly; so do the pictures, whichever build took them.
    SDL_RENDER_SCALE_QUALITY=linear "$binary" --headless --store "$store" --scene "$scene" \
        --seconds "$seconds" --size "$size" "${input[@]}" \
        --screenshot "$out/scene${scene}_${seconds}s_${size}.png" 2>/dev/null
    rm -rf "$store"
done
echo "${#shots[@]} screenshots in $out"
