#!/usr/bin/python3
"""The eclipse maps' curves against PyEphem (python3-ephem).

For points of each curve that selenarium-eclipsemap-dump gives, what
PyEphem's topocentric Moon and Sun show there:
- on a limit of the partial eclipse, the least gap between the discs (the
  distance of their centres less the sum of their radii) is nothing, at the
  point's instant;
- on a curve where the eclipse begins or ends at sunrise or sunset, the
  discs touch at the point's instant, the Moon coming onto the Sun or
  leaving it as the curve says, and the Sun's upper limb stands on the
  almanacs' horizon (34' of refraction), rising or setting as the curve
  says;
- on a lunar eclipse's curve, the Moon's upper limb is on that horizon at
  the point's instant.
The gaps are the two Moons' difference, which reference.sky bounds by 25";
an arc second of it moves a limit by some 2 km. PyEphem's own contact
instant there is shown too: where the Moon's path grazes the Sun's disc a
small difference of the places moves it far, so it is not held to a limit.
It prints the largest differences; with --check it fails beyond the limits.

usage: compare_maps.py DUMP [--check]
"""
import math
import subprocess
import sys

import ephem

DUBLIN = 2415020.0  # ephem's day 0 as a Julian date
RE = 6378.14
AU = 149597870.7
MOON_K = 0.2725076
SUN_R = 959.63 / 206264.806 * AU / RE
REFRACTION = math.radians(34 / 60)
DATES = ["2026-08-12", "2024-04-08", "2024-10-02", "2023-04-20", "2021-12-04", "2025-03-29",
         "2025-09-07", "2026-08-28"]
# The limits: the discs' gaps in arc seconds, altitudes in degrees; the
# contact instants (seconds) are shown alone.
LIMITS = {"limit gap": 15.0, "contact gap": 15.0, "sun altitude": 0.01, "moon altitude": 0.03,
          "contact instant": None}

moon, sun = ephem.Moon(), ephem.Sun()


def observer(lat, lon):
    o = ephem.Observer()
    o.lat, o.lon = math.radians(lat), math.radians(lon)
    o.elevation = 0
    o.pressure = 0  # geometric altitudes: the refraction is the almanacs' 34'
    return o


def at(o, jd):
    o.date = ephem.Date(jd - DUBLIN)
    moon.compute(o)
    sun.compute(o)


def solar(o, jd):
    """The discs' gap (radians), the Sun's upper limb above the horizon (radians)."""
    at(o, jd)
    sep = float(ephem.separation((moon.ra, moon.dec), (sun.ra, sun.dec)))
    sm = math.asin(MOON_K * RE / (moon.earth_distance * AU))
    ss = math.asin(SUN_R * RE / (sun.earth_distance * AU))
    return sep - sm - ss, float(sun.alt) + ss + REFRACTION


def moon_up(o, jd):
    at(o, jd)
    sm = math.asin(MOON_K * RE / (moon.earth_distance * AU))
    return float(moon.alt) + sm + REFRACTION


def least(f, lo, hi):
    g = (math.sqrt(5) - 1) / 2
    a, b = lo, hi
    x1, x2 = b - g * (b - a), a + g * (b - a)
    f1, f2 = f(x1), f(x2)
    while b - a > 0.2 / 86400:
        if f1 < f2:
            b, x2, f2 = x2, x1, f1
            x1 = b - g * (b - a)
            f1 = f(x1)
        else:
            a, x1, f1 = x1, x2, f2
            x2 = a + g * (b - a)
            f2 = f(x2)
    return (a + b) / 2


def contact(f, jd, entering):
    """The instant nearest `jd` within 20 minutes where f turns negative
    (entering) or positive (leaving), by bisection from half-minute samples."""
    step = 30 / 86400
    best = None
    for k in range(-40, 40):
        a, b = jd + k * step, jd + (k + 1) * step
        fa, fb = f(a), f(b)
        if (fa > 0) == (fb > 0) or (fb < fa) != entering:
            continue
        while b - a > 0.05 / 86400:
            m = (a + b) / 2
            if (f(m) > 0) == (fa > 0):
                a = m
            else:
                b = m
        t = (a + b) / 2
        if best is None or abs(t - jd) < abs(best - jd):
            best = t
    return best


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    check = "--check" in sys.argv[2:]
    out = subprocess.run([sys.argv[1]] + DATES, check=True, capture_output=True, text=True).stdout
    worst = {k: (0.0, "") for k in LIMITS}
    failures = []
    counted = 0
    date = ""

    def note(what, value, where):
        if abs(value) > abs(worst[what][0]):
            worst[what] = (value, where)
        if LIMITS[what] is not None and abs(value) > LIMITS[what]:
            failures.append(f"{what} {value:.3f} at {where}")

    for line in out.splitlines():
        f = line.split()
        if f[0] == "eclipse":
            date = f[1] + " " + f[2]
            continue
        lat, lon, jd = (float(v) for v in f[-3:])
        o = observer(lat, lon)
        where = f"{date} {' '.join(f[:-3])} {lat:.3f} {lon:.3f}"
        counted += 1
        if f[0] == "limit":
            t = least(lambda x: solar(o, x)[0], jd - 20 / 1440, jd + 20 / 1440)
            note("limit gap", math.degrees(solar(o, t)[0]) * 3600, where)
        elif f[0] in ("rise", "set"):
            gap, up = solar(o, jd)
            note("contact gap", math.degrees(gap) * 3600, where)
            note("sun altitude", math.degrees(up), where)
            before, after = solar(o, jd - 60 / 86400), solar(o, jd + 60 / 86400)
            if (after[0] < before[0]) != (f[1] == "begins"):
                failures.append(f"the Moon goes the other way at {where}")
            if (after[1] > before[1]) != (f[0] == "rise"):
                failures.append(f"the Sun goes the other way at {where}")
            t = contact(lambda x: solar(o, x)[0], jd, f[1] == "begins")
            if t is None:
                failures.append(f"no contact within 20 minutes at {where}")
                continue
            note("contact instant", (t - jd) * 86400, where)
        else:
            note("moon altitude", math.degrees(moon_up(o, jd)), where)

    print(f"eclipse maps against PyEphem {ephem.__version__}'s Moon and Sun, {counted} points:")
    for what, (value, where) in worst.items():
        limit = f"limit {LIMITS[what]}" if LIMITS[what] is not None else "shown"
        print(f"  {what:15} worst {value:9.3f} ({limit}) at {where}")
    for f in failures[:20]:
        print("  FAIL " + f)
    if check and (failures or counted < 100):
        sys.exit(1)


main()
