#!/usr/bin/env bash
# The almanac's eclipse maps as other programs read them: well-formed XML
# (xmllint), drawn by librsvg (rsvg-convert) without a word on standard
# error at the size the document gives, with the marks of greatest eclipse
# (solar) or of the Moon overhead (lunar) and the place given in the picture.
#   eclipse_map_check.sh ALMANAC
set -euo pipefail
almanac=$1
for tool in xmllint rsvg-convert convert; do
    command -v "$tool" >/dev/null || { echo "eclipse_map_check: $tool is missing, skipped"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "eclipse_map_check: $*" >&2; exit 1; }

# pixels PNG COLOUR: how many pixels are within a few per cent of COLOUR.
pixels() {
    convert "$1" -alpha off -fuzz 6% -fill black +opaque "$2" -fill white -opaque "$2" \
        -format '%[fx:round(mean*w*h)]' info:
}

# DATE MARK-COLOUR: total, annular, hybrid and partial solar eclipses, total,
# partial and penumbral lunar ones, and eclipses of years 1 and 9999.
for case in "2026-08-12 #d01c1c" "2024-10-02 #d01c1c" "2023-04-20 #d01c1c" "2025-03-29 #d01c1c" \
            "2025-09-07 #b38600" "2026-08-28 #b38600" "2024-03-25 #b38600" \
            "0001-06-10 #d01c1c" "9999-05-07 #d01c1c"; do
    read -r date mark <<<"$case"
    svg=$work/$date.svg png=$work/$date.png
    "$almanac" --eclipse-map "$date" --at 40.42 -3.70 >"$svg" || fail "$date: exit status $?"
    xmllint --noout "$svg" 2>"$work/xmllint.log" || fail "$date: not well-formed: $(head -3 "$work/xmllint.log")"
    rsvg-convert "$svg" -o "$png" 2>"$work/rsvg.log" || fail "$date: librsvg did not draw it: $(head -3 "$work/rsvg.log")"
    [ ! -s "$work/rsvg.log" ] || fail "$date: librsvg said: $(head -3 "$work/rsvg.log")"
    size=$(sed -n 's/^<svg [^>]* width="\([0-9.]*\)" height="\([0-9.]*\)".*/\1x\2/p' "$svg" | head -1)
    [ "$(identify -format %wx%h "$png")" = "$size" ] ||
        fail "$date: drawn at $(identify -format %wx%h "$png"), where the document says $size"
    # The marks' own colours on the map itself, not only in its legend.
    frame=$(sed -n 's/.*<clipPath id="frame"><rect x="\([0-9.]*\)" y="\([0-9.]*\)" width="\([0-9.]*\)" height="\([0-9.]*\)".*/\3x\4+\1+\2/p' "$svg")
    [ -n "$frame" ] || fail "$date: no map frame in the document"
    convert "$png" -crop "$frame" +repage "$work/map.png"
    [ "$(pixels "$work/map.png" "$mark")" -gt 20 ] || fail "$date: no mark of $mark on the map"
    [ "$(pixels "$work/map.png" "#007a3d")" -gt 20 ] || fail "$date: the place is not marked"
done
echo "eclipse_map_check: 9 maps drawn"
