#!/usr/bin/python3
"""The phase instants against PyEphem (python3-ephem), an independent
ephemeris: the largest difference in TT (the phase algorithm) and in UT
(that and the two Delta T models) over each range of years.

Every phase PyEphem finds in the range must be one of the dump's and every
one of the dump's one of PyEphem's, each paired once with the other's of its
kind within two days; only a phase nearer an end of the range than the two
programs differ may fall on either side of it.

Usage: compare_ephem.py DUMP FROM TO [LIMIT_SECONDS]
DUMP is selenarium-phase-dump; with LIMIT the UT difference must stay within it.
"""
import bisect
import subprocess
import sys

import ephem

dump, first, last = sys.argv[1], sys.argv[2], sys.argv[3]
limit = float(sys.argv[4]) if len(sys.argv) > 4 else None
NEXT = {1: ephem.next_new_moon, 2: ephem.next_first_quarter_moon, 3: ephem.next_full_moon,
        4: ephem.next_last_quarter_moon}
NAMES = {1: "New Moon", 2: "First Quarter", 3: "Full Moon", 4: "Last Quarter"}
DUBLIN = 2415020.0  # ephem's day 0 as a Julian date
PAIRED = 2.0  # days


def fail(why):
    print(f"FAIL: {why}")
    sys.exit(1)


rows = subprocess.run([dump, first, last], stdout=subprocess.PIPE, check=True, text=True).stdout
ours = []
for n, line in enumerate(rows.splitlines(), 1):
    fields = line.split()
    if len(fields) != 3 or fields[0] not in ("1", "2", "3", "4"):
        fail(f"the dump's row {n} is not 'kind jde jd': {line!r}")
    ours.append((int(fields[0]), float(fields[1]), float(fields[2])))

# PyEphem's phases from two days before the range to two days after it, each
# kind following the one before.
start = float(ephem.Date(f"{first}/1/1")) + DUBLIN
end = float(ephem.Date(f"{int(last) + 1}/1/1")) + DUBLIN
theirs = {k: [] for k in NEXT}
t = ephem.Date(start - DUBLIN - PAIRED)
kind = min(NEXT, key=lambda k: NEXT[k](t))
t = NEXT[kind](t)
while float(t) + DUBLIN < end + PAIRED:
    theirs[kind].append(float(t) + DUBLIN)
    kind = kind % 4 + 1
    t = NEXT[kind](t)

worst = {"TT": (0.0, None), "UT": (0.0, None)}
paired = {k: set() for k in NEXT}
unpaired = []
for kind, jde, jd in ours:
    times = theirs[kind]
    i = bisect.bisect_left(times, jd)
    near = [j for j in (i - 1, i) if 0 <= j < len(times) and abs(times[j] - jd) < PAIRED]
    if not near or near[0] in paired[kind]:
        unpaired.append(f"ours only: {NAMES[kind]} at JD {jd:.5f}")
        continue
    j = near[0]
    paired[kind].add(j)
    their_ut = times[j]
    their_tt = their_ut + ephem.delta_t(ephem.Date(their_ut - DUBLIN)) / 86400
    for scale, mine, ref in (("TT", jde, their_tt), ("UT", jd, their_ut)):
        diff = (mine - ref) * 86400
        if abs(diff) > abs(worst[scale][0]):
            worst[scale] = (diff, f"{NAMES[kind]} {ephem.Date(their_ut - DUBLIN)} UT")
margin = (abs(worst["UT"][0]) + 1) / 86400
for kind, times in theirs.items():
    for j, u in enumerate(times):
        if j not in paired[kind] and start + margin <= u < end - margin:
            unpaired.append(f"theirs only: {NAMES[kind]} {ephem.Date(u - DUBLIN)} UT")

print(f"{first} to {last}, {len(ours)} phases against PyEphem {ephem.__version__}:")
for scale, (diff, where) in worst.items():
    print(f"  largest difference in {scale}: {diff:+.1f} s ({where})")
for u in unpaired[:10]:
    print(f"  {u}")
if unpaired:
    fail(f"{len(unpaired)} of the phases on one side only")
if limit is not None and abs(worst["UT"][0]) > limit:
    fail(f"beyond {limit} s")
