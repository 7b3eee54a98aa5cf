#!/usr/bin/env bash
# Builds the Debian package, reads its control fields, has lintian check it
# (no error or warning, the hardening and the changelog in place), unpacks it
# into a scratch root (nothing is installed on the system) and starts the
# unpacked program on a bare X server: it must map its window and close when asked.
#   deb_check.sh BUILD-DIR WORK-DIR VERSION APP-ID WM-DELETE HARDENED
# HARDENED is OFF in a tree built without the hardening flags (the sanitizers'):
# its package is not what users get, and lintian's hardening tags are expected.
set -euo pipefail
build=$1 work=$2 version=$3 id=$4 wm_delete=$5 hardened=${6:-ON}
fail() { echo "deb: $*" >&2; exit 1; }
for tool in cpack dpkg-deb dpkg-shlibdeps dpkg-parsechangelog lintian Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "deb: $tool is missing, skipped"; exit 77; }
done

rm -rf "$work"
mkdir -p "$work"
source "$(dirname "$0")/../../scripts/xserver.sh"
trap 'end_jobs "${app:-}" "${xserver_pid:-}"' EXIT
cpack -G DEB -B "$work/out" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1 ||
    fail "cpack failed: $(tail -n 20 "$work/cpack.log")"
deb=$(find "$work/out" -maxdepth 1 -name '*.deb')
[ "$(wc -l <<<"$deb")" = 1 ] && [ -n "$deb" ] || fail "expected one package, found: $deb"
arch=$(dpkg --print-architecture)
[ "$(basename "$deb")" = "selenarium_${version}_$arch.deb" ] || fail "file name $(basename "$deb")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = selenarium ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
depends=$(field Depends)
names=$(sed 's/ *([^)]*)//g; s/, */\n/g' <<<"$depends")
# Found by dpkg-shlibdeps from the binaries, and the font the layout needs.
for dep in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 fonts-liberation; do
    grep -qxF "$dep" <<<"$names" || fail "Depends lacks $dep: $depends"
done

# Lintian: nothing at all of error or warning level, and none of the
# informational tags for a missing hardening (Debian's usual flags) or changelog.
lintian --tag-display-limit 0 -I "$deb" >"$work/lintian.txt" 2>"$work/lintian.err" ||
    [ -s "$work/lintian.txt" ] || fail "lintian did not run: $(cat "$work/lintian.err")"
tags='no-changelog|changelog-'
[ "$hardened" = OFF ] || tags="hardening-|$tags"
if grep -E "^[EW]: |^I: [^ ]+ ($tags)" "$work/lintian.txt"; then
    fail "lintian's tags above"
fi

root=$work/root
dpkg-deb -x "$deb" "$root"
changelog=$root/usr/share/doc/selenarium/changelog.gz
[ -f "$changelog" ] || fail "the package lacks /usr/share/doc/selenarium/changelog.gz"
logged=$(zcat "$changelog" | dpkg-parsechangelog -l - -S Version)
[ "$logged" = "$version" ] || fail "the changelog's latest entry is $logged, not $version"
for f in usr/bin/selenarium usr/bin/selenarium-almanac usr/share/applications/$id.desktop \
         usr/share/metainfo/$id.metainfo.xml usr/share/icons/hicolor/48x48/apps/$id.png \
         usr/share/man/man1/selenarium-almanac.1.gz; do
    [ -f "$root/$f" ] || fail "the package lacks /$f"
done
# Stripped: the build's debugging information stays out of the package.
if command -v readelf >/dev/null; then
    ! readelf -S "$root/usr/bin/selenarium" | grep -q '\.debug_info' || fail "the program is not stripped"
fi
[ "$("$root/usr/bin/selenarium-almanac" --version)" = "selenarium-almanac $version" ] ||
    fail "unpacked almanac: $("$root/usr/bin/selenarium-almanac" --version 2>&1)"

start_xserver "$work" || { echo "deb: no X server" >&2; exit 1; }
"$root/usr/bin/selenarium" >"$work/app.log" 2>&1 &
app=$!
window=$(wait_for_window "$app") || fail "the unpacked program showed no window: $(cat "$work/app.log")"
close_window "$wm_delete" "$window" "$app" || fail "exit status $?: $(cat "$work/app.log")"
app=
echo "deb: passed ($(basename "$deb"), Depends: $depends)"
