#!/usr/bin/env bash
# The installer under wine, in a prefix of its own on a private X server: for
# every user (/AllUsers) and for one (/CurrentUser), it installs silently
# (/S) every file of the deployment folder, a Start-menu entry and an
# uninstall entry carrying the version; the installed program starts and
# closes cleanly; the uninstaller, silent too, leaves the files and the
# registry keys the program and its installer write as they were before,
# the user's Run value and settings included.
#   windows_installer_check.sh SETUP.EXE DEPLOY-DIR VERSION WM_DELETE.CPP WORK-DIR
set -euo pipefail
setup=$1 deploy=$2 version=$3 wm_delete_source=$4 work=$5
source "$(dirname "$0")/../../scripts/xserver.sh"
fail() { echo "installer: $*" >&2; exit 1; }
[ -f "$setup" ] || { echo "installer: no $setup (build selenarium-installer)"; exit 77; }

rm -rf "$work"
mkdir -p "$work"
export WINEPREFIX=$work/wineprefix WINEDEBUG=-all
trap 'end_jobs "${app:-}"; stop_wine
      end_jobs "${xserver_pid:-}"' EXIT
c++ -O1 -o "$work/wm_delete" "$wm_delete_source" -lX11 || fail "wm_delete does not build"
start_xserver "$work"
make_wine_prefix "$work/wineboot.log"
wineserver -w
drive=$WINEPREFIX/drive_c
key='Software\Microsoft\Windows\CurrentVersion\Uninstall\Selenarium'

run='HKCU\Software\Microsoft\Windows\CurrentVersion\Run'

# reg_query ARGS: what `reg query ARGS` says of a key or value, nothing when
# it does not exist; any other failure of the query fails.
reg_query() {
    local out status=0
    out=$(wine reg query "$@" 2>&1 | tr -d '\r') || status=$?
    if [ "$status" -eq 0 ]; then
        grep -v '^$' <<<"$out" || true
    elif ! grep -q '^reg: Unable to find the specified registry \(key\|value\)' <<<"$out"; then
        echo "installer: reg query $* failed ($status): $out" >&2
        return 1
    fi
}
# What an install could leave: the files outside the temporary folders, and
# the registry keys and value that the installer and the program write.
snapshot() {
    find "$drive" \( -path "$drive/users/*/Temp" -o -path "$drive/windows/temp" \) -prune -o -print |
        sed "s|^$drive||" | sort
    reg_query "HKLM\\$key" /s && reg_query "HKCU\\$key" /s &&
        reg_query 'HKCU\Software\Selenarium' /s && reg_query "$run" /v Selenarium
}
snapshot >"$work/before.txt" || fail "the registry could not be read"
[ -s "$work/before.txt" ] || fail "empty snapshot"
expected=$(cd "$deploy" && find . -type f | sed 's|^\./||' | sort)

# mode  installation folder  Start-menu folder  registry root
cases=(
    "AllUsers|Program Files/Selenarium|ProgramData/Microsoft/Windows/Start Menu/Programs|HKLM"
    "CurrentUser|users/$(id -un)/AppData/Local/Programs/Selenarium|users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs|HKCU"
)
for case in "${cases[@]}"; do
    IFS='|' read -r mode folder menu root <<<"$case"
    wine "$setup" /S "/$mode" || fail "$mode: the installer failed ($?)"
    wineserver -w
    instdir=$drive/$folder
    [ -d "$instdir" ] || fail "$mode: nothing in C:/$folder; $(diff "$work/before.txt" <(snapshot) | head)"
    installed=$(cd "$instdir" && find . -type f | sed 's|^\./||' | sort)
    diff <(printf '%s\nuninstall.exe\n' "$expected" | sort) <(printf '%s\n' "$installed") ||
        fail "$mode: installed files differ from the deployment folder (+ uninstall.exe)"
    [ -f "$drive/$menu/Selenarium.lnk" ] || fail "$mode: no Start-menu entry in C:/$menu"
    wine reg query "$root\\$key" /v DisplayVersion | grep -q "REG_SZ *$version" ||
        fail "$mode: the uninstall entry in $root does not carry version $version"
    wine reg query "$root\\$key" /v UninstallString | grep -q "uninstall.exe\" /$mode" ||
        fail "$mode: the uninstall entry does not name the uninstaller"

    windows_program=$(winepath -w "$instdir/selenarium.exe")
    wine "$windows_program" >"$work/app-$mode.log" 2>&1 &
    app=$!
    window=$(wait_for_wine_window) || fail "$mode: the installed program shows no window: $(cat "$work/app-$mode.log")"
    close_window "$work/wm_delete" "$window" "$app" || fail "$mode: the installed program exited with $?"
    app=
    # As "Keep in the panel" and "Start with the desktop" leave the user's
    # registry (the window tests check what the program writes there).
    wine reg add 'HKCU\Software\Selenarium\Selenarium\panel' /v keepInPanel /t REG_SZ /d true /f >/dev/null ||
        fail "$mode: reg add of the settings failed"
    wine reg add "$run" /v Selenarium /t REG_SZ /d "\"$windows_program\" --tray" /f >/dev/null ||
        fail "$mode: reg add of the Run value failed"
    reg_query "$run" /v Selenarium >"$work/run-$mode.txt" || fail "$mode: the Run value could not be read"
    grep -qF "$windows_program" "$work/run-$mode.txt" || fail "$mode: no Run value: $(cat "$work/run-$mode.txt")"

    wine "$(winepath -w "$instdir/uninstall.exe")" /S "/$mode" || fail "$mode: the uninstaller failed ($?)"
    # The uninstaller runs from a copy in the temporary folder; wait for it.
    wineserver -w
    snapshot >"$work/after-$mode.txt" || fail "$mode: the registry could not be read"
    diff "$work/before.txt" "$work/after-$mode.txt" >"$work/left-$mode.txt" ||
        fail "$mode: the uninstaller left something behind: $(head -n 20 "$work/left-$mode.txt")"
    echo "installer: $mode installed in C:/$folder, started, uninstalled"
done
echo "installer: passed"
