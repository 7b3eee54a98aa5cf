#!/usr/bin/env bash
# Compiles the configured Windows resource with mingw-w64's windres, then
# reads the compiled resource back: the icon is the application's, and the
# version block carries the project's version in both its numeric and its
# text form. Given the built program (EXE), reads the resource back from the
# executable instead, as Explorer does.
#   windres_check.sh RC-FILE ICO-FILE VERSION WORK-DIR [EXE]
set -euo pipefail
rc=$1 ico=$2 version=$3 work=$4 exe=${5:-}
windres=${WINDRES:-x86_64-w64-mingw32-windres}
command -v "$windres" >/dev/null || { echo "windres: $windres is missing, skipped"; exit 77; }
fail() { echo "windres: $*" >&2; exit 1; }

rm -rf "$work"
mkdir -p "$work"
"$windres" --input-format=rc --output-format=coff -i "$rc" -o "$work/selenarium.res.o" ||
    fail "the resource does not compile"
"$windres" --input-format=rc --output-format=res -i "$rc" -o "$work/selenarium.res"
if [ -n "$exe" ]; then
    "$windres" --input-format=coff --output-format=rc -i "$exe" -o "$work/decompiled.rc" ||
        fail "no resource in $exe"
else
    "$windres" --input-format=res --output-format=rc -i "$work/selenarium.res" -o "$work/decompiled.rc"
fi
text=$(tr -d '\r' <"$work/decompiled.rc")

IFS=. read -r major minor patch <<<"$version"
numeric="$major, $minor, $patch, 0"
grep -Eq "^ *FILEVERSION $numeric\$" <<<"$text" || fail "FILEVERSION is not $numeric"
grep -Eq "^ *PRODUCTVERSION $numeric\$" <<<"$text" || fail "PRODUCTVERSION is not $numeric"
for key in FileVersion ProductVersion; do
    grep -Eq "VALUE \"$key\", \"$version\"" <<<"$text" || fail "$key is not \"$version\""
done
grep -q 'VALUE "OriginalFilename", "selenarium.exe"' <<<"$text" || fail "no OriginalFilename"
grep -q 'VALUE "ProductName", "Selenarium"' <<<"$text" || fail "no ProductName"

# The icon group holds every image of the .ico file: as many entries as the
# file's header counts.
images=$(od -An -tu2 -j4 -N2 "$ico" | tr -d ' ')
icons=$(grep -Ec '^[0-9]+ 3 /\* RT_ICON \*/' <<<"$text" || true)
[ "$icons" = "$images" ] || fail "$icons icon images in the resource, $images in $(basename "$ico")"
grep -q '^"IDI_ICON1" 14 /\* RT_GROUP_ICON \*/' <<<"$text" || fail "no icon group IDI_ICON1"
grep -q "Has $images elements" <<<"$text" || fail "the icon group does not list $images images"
echo "windres: passed ($icons icon images, version $numeric${exe:+, in $(basename "$exe")})"
