#!/usr/bin/env bash
# The Windows almanac (under wine) against the Linux one, over years 1 to
# 9999: every day row, every month row, the instant of every phase to the
# minute, every eclipse and apsis, and the same phases as a calendar file,
# byte for byte. Prints the
# counts of differing rows (also to WORK-DIR/summary.txt) and the first
# differences; fails if any row differs or a run fails.
#   windows_against_linux.sh WORK-DIR LINUX-ALMANAC WINDOWS-COMMAND...
# WINDOWS-COMMAND is the Windows almanac with what runs it (wine).
set -euo pipefail
out=$1 linux_almanac=$2
shift 2
windows_almanac=("$@")
mkdir -p "$out"
rm -f "$out"/*-differences.txt "$out"/*.tsv "$out"/*.ics
[ -x "$linux_almanac" ] || { echo "no Linux almanac at $linux_almanac"; exit 77; }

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
# Every eclipse and apsis, to the minute, the digit and the kilometre.
"$linux_almanac" --eclipses 1 9999 >"$out/eclipses-linux.tsv" || runs_ok=0
"${windows_almanac[@]}" --eclipses 1 9999 | tr -d '\r' >"$out/eclipses-windows.tsv" || runs_ok=0
"$linux_almanac" --apsides 1 9999 >"$out/apsides-linux.tsv" || runs_ok=0
"${windows_almanac[@]}" --apsides 1 9999 | tr -d '\r' >"$out/apsides-windows.tsv" || runs_ok=0
eclipse_rows=$(($(wc -l <"$out/eclipses-linux.tsv") - 1))
any_eclipse_rows=$(diff "$out/eclipses-linux.tsv" "$out/eclipses-windows.tsv" |
    tee "$out/eclipses-differences.txt" | grep -c '^<' || true)
apsis_rows=$(($(wc -l <"$out/apsides-linux.tsv") - 1))
any_apsis_rows=$(diff "$out/apsides-linux.tsv" "$out/apsides-windows.tsv" |
    tee "$out/apsides-differences.txt" | grep -c '^<' || true)
instant_rows=$(($(wc -l <"$out/instants-linux.tsv") - 1))
any_instant_rows=$(diff "$out/instants-linux.tsv" "$out/instants-windows.tsv" |
    tee "$out/instants-differences.txt" | grep -c '^<' || true)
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
    printf 'eclipses (years 1 to 9999):                %d\n' "$eclipse_rows"
    printf '  differing:                               %d\n' "$any_eclipse_rows"
    printf 'apsides (years 1 to 9999):                 %d\n' "$apsis_rows"
    printf '  differing:                               %d\n' "$any_apsis_rows"
    ((calendars_differ == 0)) || echo 'the iCalendar files differ'
    ((headers_differ == 0)) || echo 'the header lines differ'
    ((runs_ok == 1)) || echo 'an almanac run failed'
} | tee "$out/summary.txt"
for list in "$out/days-differences.txt" "$out/months-differences.txt" "$out/instants-differences.txt" \
    "$out/eclipses-differences.txt" "$out/apsides-differences.txt"; do
    if [[ -s $list ]]; then
        echo "first differences ($list):"
        head -n 6 "$list"
    fi
done
echo "outputs in $out"
((runs_ok == 1 && any_day_rows + any_month_rows + headers_differ + any_instant_rows + calendars_differ +
    any_eclipse_rows + any_apsis_rows == 0))
