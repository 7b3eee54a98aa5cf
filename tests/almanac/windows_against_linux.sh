#!/usr/bin/env bash
# The Windows almanac (under wine) against the Linux one, over years 1 to
# 9999: every day row, every month row, the instant of every phase to the
# minute, every eclipse and apsis, the same phases as a calendar file, byte
# for byte, the Moon's rises, transits and sets for a year at a dozen
# places, the eclipses seen from two places and forty paths. Prints the
# counts of differing rows (also to WORK-DIR/summary.txt) and the first
# differences; fails if a row differs or only one side prints it, if a run
# fails or if a comparison has no rows.
#   windows_against_linux.sh WORK-DIR LINUX-ALMANAC WINDOWS-COMMAND...
# WINDOWS-COMMAND is the Windows almanac with what runs it (wine).
set -euo pipefail
out=$1 linux_almanac=$2
shift 2
windows_almanac=("$@")
mkdir -p "$out"
rm -f "$out"/*-differences.txt "$out"/*.tsv "$out"/*.ics
[ -x "$linux_almanac" ] || { echo "no Linux almanac at $linux_almanac"; exit 77; }

# one_side NAME: the rows only one of NAME-linux.tsv and NAME-windows.tsv
# has, either side's (a changed row is one on each), the differences in
# NAME-differences.txt.
one_side() {
    diff "$out/$1-linux.tsv" "$out/$1-windows.tsv" | tee "$out/$1-differences.txt" |
        grep -c '^[<>]' || true
}

runs_ok=1
"$linux_almanac" --days 1 9999 >"$out/days-linux.tsv" &
linux_days=$!
"$linux_almanac" 1 9999 >"$out/months-linux.tsv" &
linux_months=$!
# The Windows console writes CRLF; the rows are compared without it.
"${windows_almanac[@]}" --days 1 9999 | tr -d '\r' >"$out/days-windows.tsv" || runs_ok=0
"${windows_almanac[@]}" 1 9999 | tr -d '\r' >"$out/months-windows.tsv" || runs_ok=0
wait "$linux_days" || runs_ok=0
wait "$linux_months" || runs_ok=0
# The instant of every phase, to the minute, and the same as a calendar file
# (whose CRLF line ends are its own, byte for byte).
"$linux_almanac" --instants 1 9999 >"$out/instants-linux.tsv" || runs_ok=0
"${windows_almanac[@]}" --instants 1 9999 | tr -d '\r' >"$out/instants-windows.tsv" || runs_ok=0
SOURCE_DATE_EPOCH=0 "$linux_almanac" --ics 1 9999 >"$out/phases-linux.ics" || runs_ok=0
SOURCE_DATE_EPOCH=0 "${windows_almanac[@]}" --ics 1 9999 >"$out/phases-windows.ics" || runs_ok=0
# The Moon's rises, transits and sets, to the minute, for a year at places
# from the equator to near the poles, and at the ends of the range.
: >"$out/riseset-linux.tsv"
: >"$out/riseset-windows.tsv"
for run in "-33.8688 151.2093 2026" "69.6492 18.9553 2026" "-0.1807 -78.4678 2026" \
    "52.5 13.3667 2026" "64.1466 -21.9426 2026" "-33.9249 18.4241 2026" \
    "21.3069 -157.8583 2026" "61.2181 -149.9003 2026" "65 40 2026" "-65 -100 2026" \
    "52.5 13.3667 1" "52.5 13.3667 9999" "88 0 2026" "-89.9 0 2027"; do
    read -r lat lon year <<<"$run"
    "$linux_almanac" --rise-set "$lat" "$lon" "$year" | sed "s/^/$lat $lon\t/" >>"$out/riseset-linux.tsv" || runs_ok=0
    "${windows_almanac[@]}" --rise-set "$lat" "$lon" "$year" | tr -d '\r' | sed "s/^/$lat $lon\t/" >>"$out/riseset-windows.tsv" || runs_ok=0
done
riseset_rows=$(grep -vc 'event' "$out/riseset-linux.tsv" || true)
any_riseset_rows=$(one_side riseset)
# Every eclipse and apsis, to the minute, the digit and the kilometre.
"$linux_almanac" --eclipses 1 9999 >"$out/eclipses-linux.tsv" || runs_ok=0
"${windows_almanac[@]}" --eclipses 1 9999 | tr -d '\r' >"$out/eclipses-windows.tsv" || runs_ok=0
"$linux_almanac" --apsides 1 9999 >"$out/apsides-linux.tsv" || runs_ok=0
"${windows_almanac[@]}" --apsides 1 9999 | tr -d '\r' >"$out/apsides-windows.tsv" || runs_ok=0
# The eclipses seen from two places, with their contacts to the second, and
# the paths of forty central eclipses spread over the years.
: >"$out/local-linux.tsv"
: >"$out/local-windows.tsv"
for place in "52.52 13.405" "32.78 -96.8"; do
    read -r lat lon <<<"$place"
    "$linux_almanac" --eclipses-at "$lat" "$lon" 1 9999 | sed "s/^/$lat $lon\t/" >>"$out/local-linux.tsv" || runs_ok=0
    "${windows_almanac[@]}" --eclipses-at "$lat" "$lon" 1 9999 | tr -d '\r' | sed "s/^/$lat $lon\t/" >>"$out/local-windows.tsv" || runs_ok=0
done
local_rows=$(grep -vc 'eclipse' "$out/local-linux.tsv" || true)
any_local_rows=$(one_side local)
: >"$out/paths-linux.tsv"
: >"$out/paths-windows.tsv"
for date in $(awk -F '\t' '$1 ~ /solar_(total|annular|hybrid)/ { print substr($2, 1, 10) }' \
    "$out/eclipses-linux.tsv" | awk 'NR % 400 == 1' | head -n 40); do
    "$linux_almanac" --eclipse-path "$date" | sed "s/^/$date\t/" >>"$out/paths-linux.tsv" || runs_ok=0
    "${windows_almanac[@]}" --eclipse-path "$date" | tr -d '\r' | sed "s/^/$date\t/" >>"$out/paths-windows.tsv" || runs_ok=0
done
path_rows=$(grep -vc 'instant_ut' "$out/paths-linux.tsv" || true)
any_path_rows=$(one_side paths)
eclipse_rows=$(($(wc -l <"$out/eclipses-linux.tsv") - 1))
any_eclipse_rows=$(one_side eclipses)
apsis_rows=$(($(wc -l <"$out/apsides-linux.tsv") - 1))
any_apsis_rows=$(one_side apsides)
instant_rows=$(($(wc -l <"$out/instants-linux.tsv") - 1))
any_instant_rows=$(one_side instants)
calendars_differ=0
cmp -s "$out/phases-linux.ics" "$out/phases-windows.ics" || calendars_differ=1

# Rows are date jd v f agepercent illuminated phase picture, tab-separated;
# paste joins each Linux row to its Windows row with a unit separator.
sep=$'\x1f'
read -r day_rows vf_rows shown_rows any_day_rows < <(
    paste -d "$sep" "$out/days-linux.tsv" "$out/days-windows.tsv" |
        awk -F "$sep" -v list="$out/days-differences.txt" '
        FNR == 1 { next }
        {
            n++
            if ($1 == $2) next
            any++
            split($1, l, "\t"); split($2, w, "\t")
            if (l[3] != w[3] || l[4] != w[4]) vf++
            if (l[5] != w[5] || l[6] != w[6] || l[7] != w[7] || l[8] != w[8]) shown++
            print "linux   " $1 "\nwindows " $2 > list
        }
        END { printf "%d %d %d %d\n", n, vf, shown, any }')
read -r month_rows any_month_rows < <(
    paste -d "$sep" "$out/months-linux.tsv" "$out/months-windows.tsv" |
        awk -F "$sep" -v list="$out/months-differences.txt" '
        FNR == 1 { next }
        { n++; if ($1 != $2) { any++; print "linux   " $1 "\nwindows " $2 > list } }
        END { printf "%d %d\n", n, any }')
headers_differ=0
[[ $(head -n1 "$out/days-linux.tsv") == $(head -n1 "$out/days-windows.tsv") ]] || headers_differ=1
[[ $(head -n1 "$out/months-linux.tsv") == $(head -n1 "$out/months-windows.tsv") ]] || headers_differ=1

# Two empty outputs agree on nothing.
empty=0
for rows in "$day_rows" "$month_rows" "$instant_rows" "$riseset_rows" "$eclipse_rows" "$apsis_rows" \
    "$local_rows" "$path_rows"; do
    ((rows > 0)) || empty=1
done
[[ -s $out/phases-linux.ics ]] || empty=1

{
    printf 'day rows:                                  %d\n' "$day_rows"
    printf '  differing in v or f:                     %d\n' "$vf_rows"
    printf '  differing in a displayed value\n'
    printf '  (agepercent, illuminated, phase, picture): %d\n' "$shown_rows"
    printf '  differing at all:                        %d\n' "$any_day_rows"
    printf 'month rows:                                %d\n' "$month_rows"
    printf '  differing:                               %d\n' "$any_month_rows"
    printf 'phase instants (years 1 to 9999):          %d\n' "$instant_rows"
    printf '  differing:                               %d\n' "$any_instant_rows"
    printf 'moonrise, transit and set rows:            %d\n' "$riseset_rows"
    printf '  differing:                               %d\n' "$any_riseset_rows"
    printf 'eclipses (years 1 to 9999):                %d\n' "$eclipse_rows"
    printf '  differing:                               %d\n' "$any_eclipse_rows"
    printf 'eclipses seen from two places:             %d\n' "$local_rows"
    printf '  differing:                               %d\n' "$any_local_rows"
    printf 'rows of forty central paths:               %d\n' "$path_rows"
    printf '  differing:                               %d\n' "$any_path_rows"
    printf 'apsides (years 1 to 9999):                 %d\n' "$apsis_rows"
    printf '  differing:                               %d\n' "$any_apsis_rows"
    ((calendars_differ == 0)) || echo 'the iCalendar files differ'
    ((headers_differ == 0)) || echo 'the header lines differ'
    ((runs_ok == 1)) || echo 'an almanac run failed'
    ((empty == 0)) || echo 'a comparison has no rows'
} | tee "$out/summary.txt"
for list in "$out/days-differences.txt" "$out/months-differences.txt" "$out/instants-differences.txt" \
    "$out/riseset-differences.txt" "$out/eclipses-differences.txt" "$out/apsides-differences.txt" \
    "$out/local-differences.txt" "$out/paths-differences.txt"; do
    if [[ -s $list ]]; then
        echo "first differences ($list):"
        head -n 6 "$list"
    fi
done
echo "outputs in $out"
((runs_ok == 1 && empty == 0 && any_day_rows + any_month_rows + headers_differ + any_instant_rows +
    calendars_differ + any_eclipse_rows + any_apsis_rows + any_riseset_rows + any_local_rows +
    any_path_rows == 0))
