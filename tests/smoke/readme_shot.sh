#!/usr/bin/env bash
# The README's picture is what the program draws: scripts/screenshot --readme
# with this build gives a picture of the same size as the committed one, and
# the same picture but for at most MAX_CHANGED_SHARE of its pixels (a newer
# font or its rasteriser may move the edges of letters, not the layout).
#   readme_shot.sh BUILD-DIR COMMITTED.PNG
set -euo pipefail
build=$1 committed=$2
here=$(cd "$(dirname "$0")" && pwd)
MAX_CHANGED_SHARE=0.01
for tool in Xvfb xdotool import compare identify; do
    command -v "$tool" >/dev/null || { echo "readme_shot: no $tool, skipped"; exit 77; }
done
ls /usr/lib/*/faketime/libfaketime.so.1 >/dev/null 2>&1 || { echo "readme_shot: no libfaketime, skipped"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "readme_shot: $*" >&2; exit 1; }

# libfaketime is preloaded ahead of a sanitized build's runtime, which then
# has to be told that this is wanted. (The script ends what it starts.)
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0
SELENARIUM_BUILD=$build "$here/../../scripts/screenshot" --readme "$work" || fail "no screenshot"
shot=$work/selenarium.png
size() { identify -format '%wx%h' "$1"; }
[ "$(size "$shot")" = "$(size "$committed")" ] ||
    fail "the window is $(size "$shot"), the README's picture $(size "$committed"): run scripts/screenshot --readme"
changed=$(compare -metric AE "$shot" "$committed" null: 2>&1 || true)
changed=${changed%% *}
pixels=$(identify -format '%[fx:w*h]' "$shot")
echo "readme_shot: $changed of $pixels pixels differ from $(basename "$committed")"
awk -v c="$changed" -v n="$pixels" -v m="$MAX_CHANGED_SHARE" 'BEGIN { exit !(c <= m * n) }' ||
    { cp "$shot" "$build/readme-shot.png"; fail "more than $MAX_CHANGED_SHARE of the pixels differ (the new one is $build/readme-shot.png): run scripts/screenshot --readme"; }
