#!/usr/bin/env bash
# The almanac page's map (docs/almanac.md) is what the almanac draws: its
# SVG of 12 August 2026 with Zaragoza marked, drawn by librsvg, gives a
# picture of the committed one's size, the same but for at most
# MAX_CHANGED_SHARE of its pixels (a newer librsvg or font may move the edges
# of letters, not the map).
#   readme_map.sh ALMANAC COMMITTED.PNG
# Made anew with:
#   build/selenarium-almanac --eclipse-map 2026-08-12 --at 41.65 -0.88 |
#       rsvg-convert -o docs/eclipse-2026-08-12.png
set -euo pipefail
almanac=$1 committed=$2
MAX_CHANGED_SHARE=0.01
for tool in rsvg-convert compare identify; do
    command -v "$tool" >/dev/null || { echo "readme_map: no $tool, skipped"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "readme_map: $*" >&2; exit 1; }
"$almanac" --eclipse-map 2026-08-12 --at 41.65 -0.88 | rsvg-convert -o "$work/map.png" ||
    fail "the map was not drawn"
size() { identify -format '%wx%h' "$1"; }
[ "$(size "$work/map.png")" = "$(size "$committed")" ] ||
    fail "the map is $(size "$work/map.png"), the README's $(size "$committed"): make it anew (see this script)"
changed=$(compare -metric AE "$work/map.png" "$committed" null: 2>&1 || true)
changed=${changed%% *}
pixels=$(identify -format '%[fx:w*h]' "$work/map.png")
echo "readme_map: $changed of $pixels pixels differ from $(basename "$committed")"
awk -v c="$changed" -v n="$pixels" -v m="$MAX_CHANGED_SHARE" 'BEGIN { exit !(c <= m * n) }' ||
    fail "more than $MAX_CHANGED_SHARE of the pixels differ: make it anew (see this script)"
