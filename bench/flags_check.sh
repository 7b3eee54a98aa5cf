#!/usr/bin/env bash
# A benchmark program takes the library's usual flags: repetitions, and the
# console, CSV and JSON reports on standard output and in a file. Each run is
# as short as the library allows; the figures are not looked at.
#   flags_check.sh WORK-DIR BENCHMARK-PROGRAM...
set -euo pipefail
work=$1
shift
rm -rf "$work"
mkdir -p "$work"
fail() { echo "bench flags: $*" >&2; exit 1; }
for program in "$@"; do
    name=$(basename "$program")
    quick=(--benchmark_min_time=0.001 --benchmark_repetitions=2)
    for format in console csv json; do
        "$program" "${quick[@]}" --benchmark_format=$format >"$work/$name.$format" 2>"$work/$name.err" ||
            fail "$name --benchmark_format=$format: exit $?: $(tail -n 3 "$work/$name.err")"
    done
    "$program" "${quick[@]}" --benchmark_out="$work/$name.out.json" >/dev/null 2>"$work/$name.err" ||
        fail "$name --benchmark_out: exit $?: $(tail -n 3 "$work/$name.err")"
    "$program" "${quick[@]}" --benchmark_out_format=csv --benchmark_out="$work/$name.out.csv" \
        >/dev/null 2>"$work/$name.err" || fail "$name --benchmark_out_format=csv: exit $?: $(tail -n 3 "$work/$name.err")"
    # Every benchmark's mean in each machine-readable report.
    names=$("$program" --benchmark_list_tests | sort -u)
    for report in "$work/$name.csv" "$work/$name.out.csv"; do
        while read -r b; do
            grep -q "^\"$b\(/real_time\)\?_mean\"," "$report" || fail "$name: no mean of $b in $(basename "$report")"
        done <<<"$names"
    done
    for report in "$work/$name.json" "$work/$name.out.json"; do
        /usr/bin/python3 - "$report" "$names" <<'PY' || fail "$name: $(basename "$report") lacks a mean"
import json, sys
runs = json.load(open(sys.argv[1]))["benchmarks"]
means = {r["run_name"] for r in runs if r.get("aggregate_name") == "mean"}
sys.exit(0 if set(sys.argv[2].split("\n")) <= means else 1)
PY
    done
done
echo "bench flags: passed"
