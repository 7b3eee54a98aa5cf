#!/usr/bin/env bash
# Builds the Debian package, reads its control fields, unpacks it into a
# scratch root (nothing is installed on the system) and starts the unpacked
# program on a bare X server: it must map its window and close when asked.
#   deb_check.sh BUILD-DIR WORK-DIR VERSION APP-ID WM-DELETE
set -euo pipefail
build=$1 work=$2 version=$3 id=$4 wm_delete=$5
fail() { echo "deb: $*" >&2; exit 1; }
for tool in cpack dpkg-deb dpkg-shlibdeps Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "deb: $tool is missing, skipped"; exit 77; }
done

rm -rf "$work"
mkdir -p "$work"
trap 'kill "${app:-}" "${xvfb:-}" 2>/dev/null || true' EXIT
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

root=$work/root
dpkg-deb -x "$deb" "$root"
for f in usr/bin/selenarium usr/bin/selenarium-almanac usr/share/applications/$id.desktop \
         usr/share/metainfo/$id.metainfo.xml usr/share/icons/hicolor/48x48/apps/selenarium.png \
         usr/share/man/man1/selenarium-almanac.1.gz; do
    [ -f "$root/$f" ] || fail "the package lacks /$f"
done
# Stripped: the build's debugging information stays out of the package.
if command -v readelf >/dev/null; then
    ! readelf -S "$root/usr/bin/selenarium" | grep -q '\.debug_info' || fail "the program is not stripped"
fi
[ "$("$root/usr/bin/selenarium-almanac" --version)" = "selenarium-almanac $version" ] ||
    fail "unpacked almanac: $("$root/usr/bin/selenarium-almanac" --version 2>&1)"

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=:$(cat "$work/display")
unset QT_QPA_PLATFORM
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

"$root/usr/bin/selenarium" >"$work/app.log" 2>&1 &
app=$!
window=
for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --pid "$app" 2>/dev/null | head -n 1) && [ -n "$window" ] && break
    sleep 0.05
done
[ -n "$window" ] || fail "the unpacked program showed no window: $(cat "$work/app.log")"
"$wm_delete" "$window"
for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.05; done
kill -0 "$app" 2>/dev/null && fail "still running after the close request"
wait "$app" || fail "exit status $?: $(cat "$work/app.log")"
app=
echo "deb: passed ($(basename "$deb"), Depends: $depends)"
