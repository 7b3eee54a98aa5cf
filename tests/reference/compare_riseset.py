#!/usr/bin/python3
"""The Moon's rises, transits and sets against PyEphem (python3-ephem): for
each place over the years, every event of each kind paired with the other
program's nearest one; the largest difference, and the events either finds
that the other has not (within 30 minutes).

PyEphem's Observer with pressure 0 (no refraction of its own) and horizon
-0:34 rises and sets the top of the disc (its default), as we do.

Usage: compare_riseset.py DUMP FROM_YEAR TO_YEAR [--check | --check-all] [PLACE...]
DUMP is selenarium-riseset-dump; with --check, every event within LIMIT
seconds and none unpaired at the places up to 65 degrees of latitude
(the others are reported); with --check-all at every place named.
COMPARE_STEP_MINUTES sets PyEphem's scan (10 minutes unless set).
"""
import math
import os
import subprocess
import sys

import ephem

DUBLIN = 2415020.0
LIMIT = 60.0
STEP = float(os.environ.get("COMPARE_STEP_MINUTES", "10")) / 1440  # days
PLACES = {
    "Sydney": (-33.8688, 151.2093), "Tromso": (69.6492, 18.9553), "Quito": (-0.1807, -78.4678),
    "Berlin": (52.5, 13.3667), "Reykjavik": (64.1466, -21.9426), "CapeTown": (-33.9249, 18.4241),
    "Honolulu": (21.3069, -157.8583), "Anchorage": (61.2181, -149.9003),
    "North65": (65.0, 40.0), "South65": (-65.0, -100.0),
}
# Beyond the polar circles, asked for by name.
FAR = {"North68": (68.0, 0.0), "North72": (72.0, 0.0), "North78": (78.0, 0.0),
       "South70": (-70.0, 0.0),
       # Up to the poles, where the altitude turns far from the meridian.
       "North80": (80.0, 0.0), "North85": (85.0, 0.0), "North88": (88.0, 0.0),
       "North89.9": (89.9, 0.0), "South80": (-80.0, 0.0), "South85": (-85.0, 0.0),
       "South88": (-88.0, 0.0), "South89.9": (-89.9, 0.0)}

args = sys.argv[1:]
dump, first, last = args[0], int(args[1]), int(args[2])
check_all = "--check-all" in args[3:]
check = "--check" in args[3:] or check_all
names = [a for a in args[3:] if a not in ("--check", "--check-all")] or list(PLACES)
PLACES.update(FAR)
start = ephem.Date(f"{first}/1/1")
end = ephem.Date(f"{last + 1}/1/1")


def theirs(lat, lon):
    """PyEphem's events, found on its own topocentric altitudes and hour
    angles: a scan every STEP days, then bisection to a tenth of a second.
    (Its next_rising runs for ever in some grazing cases, Tromso 28 September
    2026 among them; the scan also sees the short grazing ones.)

    The altitude changes at most by the hour angle's rate times the cosine of
    the latitude plus the declination's (under 15.1 and 0.7 degrees an hour,
    the parallax's turn included): a stretch whose ends lie nearer the
    horizon together than that rate covers in it may hold more crossings than
    its signs show, a dip or an appearance between two samples, and is halved
    until it cannot or it is a second long. Every step's change is held to
    the same bound, so that a wrong bound fails rather than hides."""
    o = ephem.Observer()
    o.lat, o.lon = str(lat), str(lon)
    o.elevation = 0
    o.pressure = 0
    moon = ephem.Moon()
    horizon = -34 / 60 * math.pi / 180
    rate = math.radians(15.1 * math.cos(math.radians(lat)) + 0.7) * 24  # a day

    def at(t):
        o.date = t
        moon.compute(o)
        ha = float(moon.ha)
        ha = ha - 2 * math.pi if ha > math.pi else ha
        return float(moon.alt) + float(moon.radius) - horizon, ha

    def root(a, b, fa, pick):
        while b - a > 0.1 / 86400:
            m = (a + b) / 2
            fm = pick(at(m))
            if (fm > 0) == (fa > 0):
                a, fa = m, fm
            else:
                b = m
        return (a + b) / 2

    def crossings(a, b, fa, fb):
        if abs(fa) + abs(fb) < rate * (b - a) and b - a > 1 / 86400:
            m = (a + b) / 2
            fm = at(m)[0]
            return crossings(a, m, fa, fm) + crossings(m, b, fm, fb)
        if (fa > 0) == (fb > 0):
            return []
        e = root(a, b, fa, lambda v: v[0])
        return [("rise" if fb > 0 else "set", e)]

    out = []
    t = float(start) - STEP
    prev = at(t)
    while t < float(end):
        t2 = t + STEP
        cur = at(t2)
        if abs(cur[0] - prev[0]) > rate * STEP:
            sys.exit(f"FAIL: the altitude at {lat} moved faster than its bound at {ephem.Date(t)}")
        out += [(k, e + DUBLIN) for k, e in crossings(t, t2, prev[0], cur[0])]
        if prev[1] < 0 <= cur[1] and cur[1] - prev[1] < 3:  # not the jump at pi
            out.append(("transit", root(t, t2, prev[1], lambda v: v[1]) + DUBLIN))
        t, prev = t2, cur
    s0, e0 = float(start) + DUBLIN, float(end) + DUBLIN
    return [(k, u) for k, u in out if s0 <= u < e0]


def closest_crossings(events):
    """The two rises or sets nearest each other, and how far apart (days)."""
    times = sorted(u for k, u in events if k != "transit")
    pairs = [(b - a, a) for a, b in zip(times, times[1:])]
    return min(pairs) if pairs else (float("inf"), None)


def nearest(times, t):
    best = None
    for u in times:
        if best is None or abs(u - t) < abs(best - t):
            best = u
    return best


failed = False
print(f"{first} to {last}, the Moon's rises, transits and sets against PyEphem {ephem.__version__}:")
for name in names:
    lat, lon = PLACES[name]
    rows = subprocess.run([dump, str(lat), str(lon), str(float(start) + DUBLIN),
                           str(float(end) + DUBLIN)], stdout=subprocess.PIPE, check=True,
                          text=True).stdout
    ours = [(k, float(t)) for k, t in (r.split() for r in rows.splitlines())]
    ref = theirs(lat, lon)
    worst, where, extra, missing = 0.0, "", [], []
    for kind in ("rise", "set", "transit"):
        a = sorted(t for k, t in ours if k == kind)
        b = sorted(t for k, t in ref if k == kind)
        # One for one: each of ours with the nearest of theirs not yet taken.
        free = list(b)
        for t in a:
            u = nearest(free, t)
            if u is None or abs(u - t) * 86400 > 1800:
                extra.append((kind, str(ephem.Date(t - DUBLIN))))
                continue
            free.remove(u)
            d = (t - u) * 86400
            if abs(d) > abs(worst):
                worst, where = d, f"{kind} {ephem.Date(u - DUBLIN)}"
        # Theirs left over beside one of ours that another of theirs took;
        # those with none of ours near follow.
        missing += [(kind, str(ephem.Date(u - DUBLIN))) for u in free
                    if a and abs(nearest(a, u) - u) * 86400 <= 1800]
        for u in b:
            t = nearest(a, u)
            if t is None or abs(u - t) * 86400 > 1800:
                missing.append((kind, str(ephem.Date(u - DUBLIN))))
    checked = check_all or abs(lat) <= 65.0
    gap, when = min(closest_crossings(ours), closest_crossings(ref))
    print(f"  {name:10} {lat:+8.3f} {lon:+9.3f}: {len(ours):5} events, largest difference "
          f"{worst:+6.1f} s ({where}); ours only {len(extra)}, theirs only {len(missing)}; "
          f"crossings {gap * 1440:.0f} min apart at the closest")
    # The step is chosen well below the closest crossings: two within one step
    # say the data has outgrown it.
    if check and checked and gap < STEP:
        print(f"      two crossings within one {STEP * 1440:g}-minute step at "
              f"{ephem.Date(when - DUBLIN)}: a finer COMPARE_STEP_MINUTES is wanted")
        failed = True
    for kind, when in extra[:5]:
        print(f"      ours only:   {kind} {when}")
    for kind, when in missing[:5]:
        print(f"      theirs only: {kind} {when}")
    if check and checked and (abs(worst) > LIMIT or extra or missing):
        failed = True
if failed:
    print(f"FAIL: beyond {LIMIT} s, unpaired events or crossings closer than the step")
sys.exit(1 if failed else 0)
