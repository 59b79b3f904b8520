#!/usr/bin/env bash
# Compares two sets of screenshots (tools/perf/screenshots.sh) picture by picture with
# ImageMagick: the root-mean-square difference (0 = the same, 1 = opposite) and the share
# of pixels that differ by more than 10 %. A set passes when every picture stays below
# MAX_RMSE (default 0.07: a picture moved by half a pixel, as whole-pixel
# placement does at 4:3, stays below it) and MAX_CHANGED (default 0.05); the difference pictures go to
# OLD/../diff/.
#   tools/perf/compare-screenshots.sh OLD NEW
set -euo pipefail
old=$1 new=$2
max_rmse=${MAX_RMSE:-0.07}
max_changed=${MAX_CHANGED:-0.05}
diffs=$(dirname "$old")/diff
mkdir -p "$diffs"
status=0
printf '%-34s %8s %8s\n' picture rmse changed
for picture in "$old"/*.png; do
    name=$(basename "$picture")
    rmse=$(compare -metric RMSE "$picture" "$new/$name" "$diffs/$name" 2>&1 | sed 's/.*(\(.*\))/\1/' || true)
    pixels=$(compare -metric AE -fuzz 10% "$picture" "$new/$name" null: 2>&1 || true)
    total=$(identify -format '%[fx:w*h]' "$picture")
    changed=$(awk -v p="$pixels" -v t="$total" 'BEGIN { printf "%.4f", p / t }')
    verdict=ok
    if awk -v r="$rmse" -v c="$changed" -v mr="$max_rmse" -v mc="$max_changed" \
        'BEGIN { exit !(r > mr || c > mc) }'; then
        verdict=DIFFERENT
        status=1
    fi
    printf '%-34s %8.4f %8s %s\n' "$name" "$rmse" "$changed" "$verdict"
done
exit $status
