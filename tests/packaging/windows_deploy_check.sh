#!/usr/bin/env bash
# The deployment folder holds what the program needs and nothing else: the
# listed files; every DLL an executable or DLL there imports is either beside
# it or one of Windows's own (in the wine prefix's system folder); every DLL
# beside the programs is imported by one of them (Qt loads the plugins by
# folder). The program carries its translations, one for each .ts file in
# TS-DIR, and Qt's own for those languages that QT-TRANSLATIONS has. The
# portable zip and the installer's payload hold the folder's files byte for
# byte; every executable and DLL carries the time stamp EPOCH, not the
# clock's, as do the resources in the program; and the folder laid out again
# from BUILD-DIR, with the clock a year on, is the same bits.
#   windows_deploy_check.sh DEPLOY-DIR ZIP TS-DIR QT-TRANSLATIONS INSTALLER EPOCH BUILD-DIR CMAKE
set -euo pipefail
deploy=$1 zip=$2 ts_dir=$3 qt_translations=$4 installer=$5 epoch=$6 build=$7 cmake=$8
objdump=${OBJDUMP:-x86_64-w64-mingw32-objdump}
fail() { echo "deployment: $*" >&2; exit 1; }
[ -d "$deploy" ] || { echo "deployment: no $deploy (build selenarium-deploy)"; exit 77; }
system=${WINEPREFIX:?}/drive_c/windows/system32
[ -d "$system" ] || fail "no wine prefix at $WINEPREFIX"

expected='LICENSE.txt
Qt6Core.dll
Qt6Gui.dll
Qt6Widgets.dll
libgcc_s_seh-1.dll
libstdc++-6.dll
libwinpthread-1.dll
platforms/qwindows.dll
selenarium-almanac.exe
selenarium.exe
styles/qwindowsvistastyle.dll
zoneinfo/zone.tab
zoneinfo/zone1970.tab'
listing=$(cd "$deploy" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
diff <(printf '%s\n' "$expected" | LC_ALL=C sort) <(printf '%s\n' "$listing") ||
    fail "the folder holds other files than these"

imported=()
while IFS= read -r file; do
    while IFS= read -r dll; do
        imported+=("${dll,,}")
        [ -f "$deploy/$dll" ] && continue
        # API sets: names Windows resolves to its own DLLs, not files.
        [[ ${dll,,} == @(api|ext)-ms-win-* ]] && continue
        [ -n "$(find "$system" -maxdepth 1 -iname "$dll" -print -quit)" ] ||
            fail "$file imports $dll, which is neither in the folder nor Windows's"
    done < <("$objdump" -p "$deploy/$file" | sed -n 's/^\s*DLL Name: //p')
done < <(grep -E '\.(exe|dll)$' <<<"$listing")
for dll in $(grep -E '^[^/]+\.dll$' <<<"$listing"); do
    printf '%s\n' "${imported[@]}" | grep -qxF "${dll,,}" || fail "nothing imports $dll"
done

# The resources' names are kept as UTF-16, big-endian, uncompressed.
carried=$(strings -eb "$deploy/selenarium.exe" | grep -E '^(selenarium|qtbase)_.*\.qm$' | LC_ALL=C sort -u)
wanted=$(for ts in "$ts_dir"/selenarium_*.ts; do
             language=$(basename "$ts" .ts)
             language=${language#selenarium_}
             echo "selenarium_$language.qm"
             [ -f "$qt_translations/qtbase_$language.qm" ] && echo "qtbase_$language.qm"
         done | LC_ALL=C sort)
[ -n "$wanted" ] || fail "no translations in $ts_dir"
diff <(printf '%s\n' "$wanted") <(printf '%s\n' "$carried") ||
    fail "selenarium.exe carries other translations than these"

# The time stamp in each header (the COFF header follows the "PE\0\0" that
# the DOS header's 0x3c points to), and the resources' file times in the
# program (big-endian milliseconds).
stamp_of() {
    local pe
    pe=$(od -An -tu4 -j60 -N4 "$1" | tr -d ' ')
    od -An -tu4 -j$((pe + 8)) -N4 "$1" | tr -d ' '
}
while IFS= read -r file; do
    stamp=$(stamp_of "$deploy/$file")
    [ "$stamp" = "$epoch" ] ||
        fail "$file is stamped $(date -u -d "@$stamp" '+%F %T') UTC, not SOURCE_DATE_EPOCH's $(date -u -d "@$epoch" '+%F %T')"
done < <(grep -E '\.(exe|dll)$' <<<"$listing")
resource_time=$(printf '%016x' $((epoch * 1000)) | sed 's/../\\x&/g')
resources=$(LC_ALL=C grep -obUaP "$resource_time" "$deploy/selenarium.exe" | wc -l || true)
((resources > 0)) || fail "no resource in selenarium.exe carries SOURCE_DATE_EPOCH as its time"

for tool in unzip 7zz; do
    command -v $tool >/dev/null || { echo "deployment: $tool is missing, skipped"; exit 77; }
done
[ -f "$zip" ] || fail "no $zip (build selenarium-zip)"
[ -f "$installer" ] || fail "no $installer (build selenarium-installer)"
top=$(basename "$deploy")
diff <(printf '%s\n' "$listing" | sed "s|^|$top/|") \
     <(unzip -Z1 "$zip" | grep -v '/$' | LC_ALL=C sort) || fail "the zip differs from the folder"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
unzip -q "$zip" -d "$scratch/zip"
diff -rq "$deploy" "$scratch/zip/$top" || fail "the zip's files are not the folder's"
# 7-Zip reads NSIS's payload: the files where $INSTDIR is, beside the
# installer's own plug-ins and the uninstaller it writes.
7zz x -y -o"$scratch/installer" "$installer" >"$scratch/7zz.log" ||
    fail "7-Zip cannot read $installer: $(tail -3 "$scratch/7zz.log")"
rm -rf "$scratch/installer/\$PLUGINSDIR" "$scratch/installer/uninstall.exe"
diff -rq "$deploy" "$scratch/installer" || fail "the installer's files are not the folder's"

libfaketime=$(ls /usr/lib/*/faketime/libfaketime.so.1 2>/dev/null | head -n 1)
[ -n "$libfaketime" ] || { echo "deployment: libfaketime is missing, skipped"; exit 77; }
env -u SOURCE_DATE_EPOCH LD_PRELOAD="$libfaketime" FAKETIME=+400d \
    "$cmake" --install "$build" --prefix "$scratch/again" --strip >"$scratch/again.log" 2>&1 ||
    fail "the second lay-out failed: $(tail -3 "$scratch/again.log")"
diff -rq "$deploy" "$scratch/again" || fail "laid out again a year on, the folder is other bits"
echo "deployment: passed ($(wc -l <<<"$listing") files, the zip's, the installer's and a second" \
    "lay-out's the same bits; $resources resources stamped)"
