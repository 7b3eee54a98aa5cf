#!/usr/bin/env bash
# `cmake --install` into a scratch root: every file a desktop needs is where
# it looks for it, the manual pages render without a warning, and the
# installed almanac runs and tells the project's version.
#   install_check.sh BUILD-DIR ROOT VERSION APP-ID
set -euo pipefail
build=$1 root=$2 version=$3 id=$4
fail() { echo "install: $*" >&2; exit 1; }
command -v man >/dev/null || fail "man is missing (package man-db)"

rm -rf "$root"
DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
usr=$root/usr
expected=(
    bin/selenarium bin/selenarium-almanac
    share/applications/$id.desktop
    share/metainfo/$id.metainfo.xml
    share/man/man1/selenarium.1.gz share/man/man1/selenarium-almanac.1.gz
)
for size in 16 24 32 48 64 128 256; do
    expected+=("share/icons/hicolor/${size}x$size/apps/$id.png")
done
for f in "${expected[@]}"; do
    [ -f "$usr/$f" ] || fail "missing $f"
done
[ -x "$usr/bin/selenarium" ] && [ -x "$usr/bin/selenarium-almanac" ] || fail "programs not executable"
for size in 16 24 32 48 64 128 256; do
    # Width and height from the PNG header.
    dims=$(od -An -tu1 -j16 -N8 "$usr/share/icons/hicolor/${size}x$size/apps/$id.png" |
           awk '{printf "%dx%d", $3 * 256 + $4, $7 * 256 + $8}')
    [ "$dims" = "${size}x$size" ] || fail "the ${size}x$size icon is $dims"
done

# The icon is named by the application's id wherever it is named, as the
# freedesktop conventions ask (a notification server looks up the id), and
# by nothing else.
grep -qx "Icon=$id" "$usr/share/applications/$id.desktop" ||
    fail "the desktop entry's icon: $(grep '^Icon=' "$usr/share/applications/$id.desktop")"
grep -q "<icon type=\"stock\">$id</icon>" "$usr/share/metainfo/$id.metainfo.xml" ||
    fail "the metainfo's icon: $(grep '<icon' "$usr/share/metainfo/$id.metainfo.xml")"
others=$(find "$usr/share/icons" -type f ! -name "$id.png")
[ -z "$others" ] || fail "icons of another name: $others"

# The version in every file that names it comes from the one in the build.
[ "$("$usr/bin/selenarium-almanac" --version)" = "selenarium-almanac $version" ] ||
    fail "almanac --version: $("$usr/bin/selenarium-almanac" --version)"
grep -q "<release version=\"$version\"" "$usr/share/metainfo/$id.metainfo.xml" ||
    fail "metainfo does not name release $version"
for page in selenarium selenarium-almanac; do
    src=$usr/share/man/man1/$page.1.gz
    zcat "$src" | grep -q "^\.TH .*\"Selenarium $version\"" || fail "$page.1 does not name $version"
    # man's own check, as Debian's lint runs it: any groff warning is a fault.
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
               man --warnings -E UTF-8 -l -Tutf8 -Z "$src" 2>&1 >/dev/null) || fail "man failed on $page.1"
    [ -z "$warnings" ] || fail "$page.1: $warnings"
done
# The almanac's page documents each of its options.
text=$(MANWIDTH=200 man -l "$usr/share/man/man1/selenarium-almanac.1.gz" 2>/dev/null | col -b)
for option in --days --rise-set --help --version; do
    grep -q -- "$option" <<<"$text" || fail "the manual page does not mention $option"
    "$usr/bin/selenarium-almanac" --help | grep -q -- "$option" || fail "--help lacks $option"
done
echo "install: passed"
