#!/bin/bash
# selenarium --print-year YEAR FILE [--paper P] without a display: its exit
# statuses and its one line on standard error, no file left behind by a
# failure, the paper of the locale or the one asked for, and the page read
# back with poppler's tools: one page of the paper's size, fonts embedded,
# the months in the language, every phase of the year at its local time
# under its day (in UT and in local days), the eclipses with what Berlin
# sees of them; the PNG's size at 300 dots to the inch.
# print_year.sh PROGRAM ALMANAC
set -u
program=$(realpath "$1") almanac=$(realpath "$2")
here=$(dirname "$0")
for tool in pdfinfo pdftotext pdffonts; do
    command -v "$tool" >/dev/null || { echo "print_year: no $tool (poppler-utils)"; exit 77; }
done
# No display and no session: the page needs neither.
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_RUNTIME_DIR LANGUAGE LC_ALL LC_MESSAGES LC_PAPER
export TZ=Europe/Berlin LANG=en_GB.UTF-8
ulimit -c 0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config
mkdir -p "$work/out" "$XDG_CONFIG_HOME"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# run ARGS...: status and standard error in $work, in the folder $work/out.
run() {
    (cd "$work/out" && "$program" "$@" >"$work/stdout" 2>"$work/err" </dev/null)
    status=$?
}
# The folder holds exactly these names (none for an empty one).
holds() {
    local names
    names=$(cd "$work/out" && ls -A | tr '\n' ' ')
    [ "$names" = "${*:+$* }" ] || fail "$context: the folder holds '$names', not '$*'"
}

# Bad arguments: status 2, one line, nothing written.
# args (|-separated) | standard error
cases=(
    "--print-year|selenarium: Missing value after '--print-year'. Try selenarium --help."
    "--print-year|0|y.pdf|selenarium: '0' is not a year from 1 to 9999. Try selenarium --help."
    "--print-year|10000|y.pdf|selenarium: '10000' is not a year from 1 to 9999. Try selenarium --help."
    "--print-year|20x6|y.pdf|selenarium: '20x6' is not a year from 1 to 9999. Try selenarium --help."
    "--print-year|2026|selenarium: --print-year needs the file to write: --print-year YEAR FILE. Try selenarium --help."
    "--print-year|2026|y.txt|selenarium: 'y.txt' is neither a .pdf nor a .png file. Try selenarium --help."
    "--print-year|2026|y.pdf|z.pdf|selenarium: Unexpected argument 'z.pdf'. Try selenarium --help."
    "--print-year|2026|y.pdf|--paper|B5|selenarium: 'B5' is not a paper: give A4, Letter or A3. Try selenarium --help."
    "--paper|A4|selenarium: --paper goes with --print-year. Try selenarium --help."
)
for c in "${cases[@]}"; do
    IFS='|' read -ra f <<<"$c"
    n=${#f[@]}
    context=${f[*]:0:n-1}
    run "${f[@]:0:n-1}"
    [ "$status" = 2 ] || fail "$context: status $status, not 2"
    [ "$(wc -l <"$work/err")" = 1 ] || fail "$context: not one line on standard error: $(cat "$work/err")"
    [ "$(cat "$work/err")" = "${f[n - 1]}" ] || fail "$context: standard error reads: $(cat "$work/err")"
    holds
done

# Write errors: status 1, the cause in one line, the name's owner as it was
# and nothing left beside it.
context="a folder that does not exist"
run --print-year 2026 none/y.pdf
[ "$status" = 1 ] || fail "$context: status $status, not 1"
grep -qx "selenarium: none/y.pdf was not written: .*" "$work/err" && [ "$(wc -l <"$work/err")" = 1 ] ||
    fail "$context: standard error reads: $(cat "$work/err")"
holds
mkdir "$work/out/folder.pdf"
mkfifo "$work/out/pipe.png"
for name in folder.pdf pipe.png; do
    context=$name
    run --print-year 2026 "$name"
    [ "$status" = 1 ] || fail "$context: status $status, not 1"
    [ "$(cat "$work/err")" = "selenarium: $name was not written: a folder, a device or a pipe has that name, and it is left as it is" ] ||
        fail "$context: standard error reads: $(cat "$work/err")"
done
[ -d "$work/out/folder.pdf" ] && [ -p "$work/out/pipe.png" ] || fail "the folder or the pipe was replaced"
context="after the folder and the pipe"
holds folder.pdf pipe.png
rm -r "$work/out/folder.pdf" "$work/out/pipe.png"

# The page: A4 by default, Letter where the locale's paper is (its country,
# where the locale is not installed), A3 on request; an existing file
# replaced whole.
# environment (|-separated) | args | the page's size in points
echo old >"$work/out/a4.pdf"
papers=(
    "LANG=en_GB.UTF-8|--print-year 2026 a4.pdf|842 x 595"
    "LANG=en_US.UTF-8|--print-year 2026 letter.pdf|792 x 612"
    "LANG=de_DE.UTF-8|LC_PAPER=es_MX.UTF-8|--print-year 2026 mexico.pdf|792 x 612"
    "LANG=en_US.UTF-8|--print-year 2026 a3.pdf --paper a3|1191 x 842"
    "LANG=de_DE.UTF-8|--print-year 2026 asked.pdf --paper Letter|792 x 612"
    # Not the display's, even where one is named.
    "DISPLAY=:97|--print-year 2026 display.pdf|842 x 595"
)
for c in "${papers[@]}"; do
    IFS='|' read -ra f <<<"$c"
    n=${#f[@]}
    context=$c
    read -ra args <<<"${f[n - 2]}"
    (cd "$work/out" && env "${f[@]:0:n-2}" "$program" "${args[@]}" >"$work/stdout" 2>"$work/err" </dev/null)
    status=$?
    [ "$status" = 0 ] || fail "$c: status $status: $(cat "$work/err")"
    [ ! -s "$work/err" ] && [ ! -s "$work/stdout" ] || fail "$c: printed: $(cat "$work/stdout" "$work/err")"
    file=$work/out/${args[2]}
    pdfinfo "$file" >"$work/info" 2>&1 || { fail "$c: pdfinfo: $(cat "$work/info")"; continue; }
    grep -qx 'Pages: *1' "$work/info" || fail "$c: not one page: $(grep Pages "$work/info")"
    grep -q "^Page size: *${f[n - 1]} pts" "$work/info" || fail "$c: $(grep 'Page size' "$work/info")"
    [ "$(stat -c %s "$file")" -le $((2 * 1024 * 1024)) ] || fail "$c: $(stat -c %s "$file") bytes"
    # Every face embedded; none drawn as a Type 3 font of paths.
    pdffonts "$file" | tail -n +3 >"$work/fonts"
    [ -s "$work/fonts" ] || fail "$c: no fonts: the texts are not text"
    awk '$(NF - 4) != "yes" || $0 ~ /Type 3/ { bad = 1 } END { exit bad }' "$work/fonts" ||
        fail "$c: a face not embedded: $(cat "$work/fonts")"
done
context="after the papers"
holds a3.pdf a4.pdf asked.pdf display.pdf letter.pdf mexico.pdf
rm "$work/out/"*

# What the English page says, its days in UT, then in local time as the
# window's phase boxes may read them.
"$almanac" --instants 2025-12 2027-01 >"$work/instants.tsv"
"$almanac" --eclipses 2026 >"$work/eclipses.tsv"
"$almanac" --eclipses-at 52.5 13.3667 2026 >"$work/seen.tsv"  # Berlin, as tzdata places it
english=January,February,March,April,May,June,July,August,September,October,November,December
for days in ut local; do
    mkdir -p "$XDG_CONFIG_HOME/Selenarium"
    [ "$days" = local ] && printf '[view]\nphaseDaysInLocalTime=true\n' >"$XDG_CONFIG_HOME/Selenarium/Selenarium.conf"
    run --print-year 2026 "$days.pdf"
    [ "$status" = 0 ] || fail "days in $days: status $status: $(cat "$work/err")"
    "$here/print_year_check.py" "$work/out/$days.pdf" --months "$english" --year 2026 \
        --instants "$work/instants.tsv" --zone Europe/Berlin --days "$days" --clock 24 \
        --eclipses "$work/eclipses.tsv" --seen "$work/seen.tsv" --place Berlin ||
        fail "the English page, days in $days"
done
rm -f "$XDG_CONFIG_HOME/Selenarium/Selenarium.conf"
# A 12-hour clock, a zone west of Greenwich (phases a day earlier there).
(cd "$work/out" && TZ=America/New_York LANG=en_US.UTF-8 "$program" --print-year 2026 ny.pdf 2>"$work/err")
"$here/print_year_check.py" "$work/out/ny.pdf" --months "$english" --year 2026 \
    --instants "$work/instants.tsv" --zone America/New_York --days ut --clock 12 ||
    fail "the American page"

# The months in German and Japanese, and no English one among them.
german=Januar,Februar,März,April,Mai,Juni,Juli,August,September,Oktober,November,Dezember
japanese=1月,2月,3月,4月,5月,6月,7月,8月,9月,10月,11月,12月
for c in "de_DE|$german|24" "ja_JP|$japanese|H"; do
    IFS='|' read -r language months clock <<<"$c"
    (cd "$work/out" && LANG=$language.UTF-8 "$program" --print-year 2026 "$language.pdf" 2>"$work/err") ||
        fail "$language: $(cat "$work/err")"
    "$here/print_year_check.py" "$work/out/$language.pdf" --months "$months" --year 2026 \
        --instants "$work/instants.tsv" --zone Europe/Berlin --days ut --clock "$clock" ||
        fail "the $language page"
    pdftotext "$work/out/$language.pdf" - | grep -wE 'January|February|October|December|Eclipses' &&
        fail "$language: English on the page"
done

# The picture: 300 dots to the inch, across the sheet.
for c in "A4|3508|2480" "Letter|3300|2550"; do
    IFS='|' read -r paper width height <<<"$c"
    run --print-year 2026 page.png --paper "$paper"
    [ "$status" = 0 ] || fail "PNG on $paper: status $status: $(cat "$work/err")"
    size=$(python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(33)
assert d[:8] == b"\x89PNG\r\n\x1a\n" and d[12:16] == b"IHDR"
print(*struct.unpack(">II", d[16:24]))' "$work/out/page.png")
    [ "$size" = "$width $height" ] || fail "PNG on $paper: $size, not $width $height"
done

[ "$failures" = 0 ] && echo "print-year: all cases as expected"
exit $((failures > 0))
