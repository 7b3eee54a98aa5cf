#!/usr/bin/python3
"""The eclipses of 2000 to 2030 against NASA's canons (canon_2000_2030.tsv,
which names them): every solar eclipse and every umbral lunar eclipse of the
table, on its UT date and of its kind, none missing and none more; where the
table gives greatest eclipse, ours within 2 minutes for the Moon and 5 for the
Sun. Prints each difference and fails on any.

Usage: compare_canon.py ALMANAC TABLE
"""
import datetime
import subprocess
import sys


def main():
    almanac, table = sys.argv[1], sys.argv[2]
    published = {}
    for line in open(table, encoding="utf-8"):
        if line.startswith("#") or not line.strip():
            continue
        date, kind, greatest = line.rstrip("\n").split("\t")
        published[(date, kind)] = greatest
    rows = subprocess.run([almanac, "--eclipses", "2000", "2030"], stdout=subprocess.PIPE,
                          check=True, text=True).stdout.splitlines()
    ours = {}
    failures = []
    for row in rows[1:]:
        kind, peak = row.split("\t")[:2]
        if kind == "lunar_penumbral":
            continue  # the table leaves them out
        if (peak[:10], kind) in ours:
            failures.append(f"twice: {kind} of {peak[:10]}")
        ours[(peak[:10], kind)] = datetime.datetime.strptime(peak, "%Y-%m-%dT%H:%MZ")
    for key in sorted(published.keys() - ours.keys()):
        failures.append(f"missing: {key[1]} of {key[0]}")
    for key in sorted(ours.keys() - published.keys()):
        failures.append(f"not in the canon: {key[1]} of {key[0]}")
    worst = 0.0
    for key in sorted(published.keys() & ours.keys()):
        if published[key] == "-":
            continue
        theirs = datetime.datetime.strptime(f"{key[0]} {published[key]}", "%Y-%m-%d %H:%M:%S")
        seconds = (ours[key] - theirs).total_seconds()
        worst = max(worst, abs(seconds))
        # ours is to the minute: half a minute of rounding on top of the limit
        limit = (120 if key[1].startswith("lunar") else 300) + 30
        if abs(seconds) > limit:
            failures.append(f"{key[1]} of {key[0]}: greatest {seconds:+.0f} s from the canon's")
    print(f"2000 to 2030: {len(published)} eclipses of the canons, {len(ours)} umbral or solar "
          f"of ours; greatest eclipse within {worst:.0f} s where the table gives it")
    for f in failures:
        print("FAIL:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
