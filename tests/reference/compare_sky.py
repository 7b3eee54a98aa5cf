#!/usr/bin/python3
"""The Moon's and the Sun's places against PyEphem (python3-ephem), an
independent ephemeris, at random instants and places: the largest
differences of the apparent geocentric places, the Moon's distance, its
altitude and azimuth as seen from the place, and the refraction that lifts
it above the horizon (PyEphem's at 1010 hPa and 10 degrees C).

Usage: compare_sky.py DUMP FROM TO COUNT [--check]
DUMP is selenarium-sky-dump; with --check the differences must stay within
the limits below (arc-seconds, km).
"""
import math
import random
import subprocess
import sys

import ephem

dump, first, last, count = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
check = "--check" in sys.argv[5:]
DUBLIN = 2415020.0
# Meeus's lunar series and PyEphem's part by up to 20" and 12 km; a Moon
# 20" off moves its rising by a few seconds.
# Saemundsson's refraction and PyEphem's part by up to 0.25' near the horizon.
LIMITS = {"moon ra": 25, "moon dec": 15, "moon km": 15, "sun ra": 2, "sun dec": 1,
          "moon alt": 25, "moon az": 30, "refraction": 20}

rng = random.Random(20261221)
start = ephem.Date(f"{first}/1/1") + DUBLIN
end = ephem.Date(f"{last + 1}/1/1") + DUBLIN
cases = []
for _ in range(count):
    jd = rng.uniform(start, end)
    lat = math.degrees(math.asin(rng.uniform(-1, 1))) * 0.8  # up to 72 degrees
    lon = rng.uniform(-180, 180)
    cases.append((jd, lat, lon))
text = "".join(f"{jd:.8f} {lat:.6f} {lon:.6f}\n" for jd, lat, lon in cases)
rows = subprocess.run([dump], input=text, stdout=subprocess.PIPE, check=True,
                      text=True).stdout.splitlines()
# One row of twelve numbers for each instant and place, none missing, none more.
bad = [n for n, r in enumerate(rows) if len(r.split()) != 12]
if len(rows) != len(cases) or bad:
    print(f"FAIL: the dump gave {len(rows)} rows for {len(cases)} instants and places" +
          (f"; row {bad[0] + 1} is not twelve numbers: {rows[bad[0]]!r}" if bad else ""))
    sys.exit(1)


def wrap(d):
    return (d + 180) % 360 - 180


worst = {k: (0.0, None) for k in LIMITS}
for (jd, lat, lon), row in zip(cases, rows):
    v = [float(x) for x in row.split()]
    o = ephem.Observer()
    o.date = jd - DUBLIN
    o.lat, o.lon = str(lat), str(lon)
    o.elevation = 0
    o.pressure = 0
    o.epoch = o.date
    moon, sun = ephem.Moon(o), ephem.Sun(o)
    diffs = {
        "moon ra": wrap(v[0] - math.degrees(moon.g_ra)) * 3600 * math.cos(math.radians(v[1])),
        "moon dec": (v[1] - math.degrees(moon.g_dec)) * 3600,
        "moon km": v[2] - ephem.Moon(o.date).earth_distance * ephem.meters_per_au / 1000,
        "sun ra": wrap(v[3] - math.degrees(sun.g_ra)) * 3600 * math.cos(math.radians(v[4])),
        "sun dec": (v[4] - math.degrees(sun.g_dec)) * 3600,
        "moon alt": (v[6] - math.degrees(moon.alt)) * 3600,
        "moon az": wrap(v[7] - math.degrees(moon.az)) * 3600 * math.cos(math.radians(v[6])),
    }
    if v[6] > 0.5:
        o.pressure, o.temp = 1010, 10
        lifted = ephem.Moon(o).alt
        diffs["refraction"] = (v[11] - math.degrees(lifted - moon.alt)) * 3600
    where = f"{ephem.Date(jd - DUBLIN)} UT at {lat:.2f} {lon:.2f}"
    for k, d in diffs.items():
        if abs(d) > abs(worst[k][0]):
            worst[k] = (d, where)
print(f"{first} to {last}, {count} instants and places against PyEphem {ephem.__version__}:")
failed = False
for k, (d, where) in worst.items():
    if where is None:
        continue
    unit = "km" if k.endswith("km") else '"'
    print(f"  {k:9}: {d:+9.2f}{unit}  ({where})")
    if check and abs(d) > LIMITS[k]:
        print(f"FAIL: {k} beyond {LIMITS[k]}")
        failed = True
sys.exit(1 if failed else 0)
