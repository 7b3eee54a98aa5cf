#!/usr/bin/env bash
# The deployment folder holds what the program needs and nothing else: the
# listed files; every DLL an executable or DLL there imports is either beside
# it or one of Windows's own (in the wine prefix's system folder); every DLL
# beside the programs is imported by one of them (Qt loads the plugins by
# folder). The program carries its translations, one for each .ts file in
# TS-DIR, and Qt's own for those languages that QT-TRANSLATIONS has. The
# portable zip holds the folder as it is.
#   windows_deploy_check.sh DEPLOY-DIR ZIP TS-DIR QT-TRANSLATIONS
set -euo pipefail
deploy=$1 zip=$2 ts_dir=$3 qt_translations=$4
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

command -v unzip >/dev/null || { echo "deployment: unzip is missing, skipped"; exit 77; }
[ -f "$zip" ] || fail "no $zip (build selenarium-zip)"
top=$(basename "$deploy")
diff <(printf '%s\n' "$listing" | sed "s|^|$top/|") \
     <(unzip -Z1 "$zip" | grep -v '/$' | LC_ALL=C sort) || fail "the zip differs from the folder"
echo "deployment: passed ($(wc -l <<<"$listing") files)"
