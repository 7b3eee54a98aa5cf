#!/usr/bin/python3
"""Eclipses and apsides against PyEphem (python3-ephem), an independent
ephemeris of the Moon and the Sun.

From PyEphem's apparent geocentric places this script measures, by its own
searches, each eclipse's greatest instant (the least distance of the Moon's
shadow axis from the Earth's centre, or of the Moon from the Earth's shadow),
gamma, magnitude and kind with the same shadow geometry as ours (the Earth's
shadow by Danjon's rule), the lunar contacts, and the extremum of the Moon's
distance near each of our apsides. It also finds on its own every eclipse
of the range from PyEphem's New and Full Moons, every apsis from its
distance, and every solar eclipse each place sees, each paired once with one
of ours, so that a missing, doubled or spurious row shows. It prints the
largest differences; with --check it fails beyond the limits below.

Usage: compare_eclipses.py DUMP FROM TO [--check]
DUMP is selenarium-eclipse-dump.
"""
import bisect
import math
import subprocess
import sys

import ephem

DUBLIN = 2415020.0  # ephem's day 0 as a Julian date
RE = 6378.14  # km, the Earth's equatorial radius
AU = 149597870.7
MOON_K = 0.2725076
MOON_K_UMBRA = 0.2722810
SUN_R = 959.63 / 206264.806 * AU / RE
LIMB = 0.9972

# Limits: UT instants in seconds, distances in km.
LIMITS = {
    "lunar greatest": 120,
    "solar greatest": 300,
    "lunar contacts": 120,
    # At the shallow perigees, where a small error in the distance moves its
    # least a long way, PyEphem's truncated Moon and ours differ by up to 18
    # minutes; against the complete ELP 2000-82B (reference.apsides) ours are
    # within 3.5, so most of this is PyEphem's.
    "apsis instant": 1800,
    "apsis distance": 10,
    "local contacts": 120,
    "local obscuration": 0.005,
    "local moonrise and moonset": 120,
}

# Places whose local circumstances of every solar eclipse of the range are
# measured: (name, degrees north, degrees east).
PLACES = [("Berlin", 52.52, 13.405), ("Madrid", 40.4168, -3.7038), ("New York", 40.7128, -74.006),
          ("Sydney", -33.8688, 151.2093), ("Reykjavik", 64.1466, -21.9426),
          ("Dallas", 32.7767, -96.797)]
BOUNDARY = 0.005  # magnitude within which a kind may fall either side
GRAZING = 0.05  # local magnitude below which contacts are not held to the limit

moon, sun = ephem.Moon(), ephem.Sun()


def places(jd_ut):
    d = ephem.Date(jd_ut - DUBLIN)
    moon.compute(d)
    sun.compute(d)
    return moon, sun


def vec(ra, dec, r):
    return (r * math.cos(dec) * math.cos(ra), r * math.cos(dec) * math.sin(ra), r * math.sin(dec))


def sub(a, b):
    return tuple(x - y for x, y in zip(a, b))


def dot(a, b):
    return sum(x * y for x, y in zip(a, b))


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def unit(a):
    n = math.sqrt(dot(a, a))
    return tuple(x / n for x in a)


def solar_state(jd_ut):
    m, s = places(jd_ut)
    M = vec(float(m.g_ra), float(m.g_dec), m.earth_distance * AU / RE)
    S = vec(float(s.g_ra), float(s.g_dec), s.earth_distance * AU / RE)
    to_sun = sub(S, M)
    dist = math.sqrt(dot(to_sun, to_sun))
    z = unit(to_sun)
    x = unit(cross((0.0, 0.0, 1.0), z))
    y = cross(z, x)
    gx, gy, zm = dot(M, x), dot(M, y), dot(M, z)
    sf1, sf2 = (SUN_R + MOON_K) / dist, (SUN_R - MOON_K_UMBRA) / dist
    cf1, cf2 = math.sqrt(1 - sf1 * sf1), math.sqrt(1 - sf2 * sf2)
    tf1, tf2 = sf1 / cf1, sf2 / cf2
    l1 = zm * tf1 + MOON_K / cf1
    l2 = zm * tf2 - MOON_K_UMBRA / cf2
    return math.hypot(gx, gy), gy, l1, l2, tf1, tf2


def lunar_state(jd_ut):
    m, s = places(jd_ut)
    sep = float(ephem.separation((m.g_ra, m.g_dec), (float(s.g_ra) + math.pi, -float(s.g_dec))))
    dm, ds = m.earth_distance * AU, s.earth_distance * AU
    pm, ps = math.asin(RE / dm), math.asin(RE / ds)
    ss, sm = math.asin(SUN_R * RE / ds), math.asin(MOON_K * RE / dm)
    umbra, penumbra = 1.01 * pm + ps - ss, 1.01 * pm + ps + ss
    return sep, umbra, penumbra, sm, float(m.g_dec) + float(s.g_dec), dm / RE


def minimise(f, lo, hi, tol=0.5 / 86400):
    g = (math.sqrt(5) - 1) / 2
    a, b = lo, hi
    c, d = b - g * (b - a), a + g * (b - a)
    fc, fd = f(c), f(d)
    while b - a > tol:
        if fc < fd:
            b, d, fd = d, c, fc
            c = b - g * (b - a)
            fc = f(c)
        else:
            a, c, fc = c, d, fd
            d = a + g * (b - a)
            fd = f(d)
    return (a + b) / 2


def root(f, a, b, tol=0.5 / 86400):
    fa = f(a)
    if fa * f(b) > 0:
        return None
    while b - a > tol:
        m = (a + b) / 2
        if f(m) * fa > 0:
            a, fa = m, f(m)
        else:
            b = m
    return (a + b) / 2


def solar_kind(gamma, l1, l2, tf1, tf2):
    if gamma < LIMB:
        zeta = math.sqrt(1 - gamma * gamma)
        L1, L2 = l1 - zeta * tf1, l2 - zeta * tf2
        kind = "solar_total" if l2 < 0 else "solar_hybrid" if L2 < 0 else "solar_annular"
        mag = (L1 - L2) / (L1 + L2)
        edge = min(abs(mag - 1), abs((l1 - l2) / (l1 + l2) - 1), abs(gamma - LIMB))
    elif gamma < LIMB + abs(l2):
        kind = "solar_total" if l2 < 0 else "solar_annular"
        mag = (l1 - l2) / (l1 + l2)
        edge = min(abs(mag - 1), abs(gamma - LIMB - abs(l2)))
    elif gamma < LIMB + l1:
        kind = "solar_partial"
        mag = (l1 - (gamma - LIMB)) / (l1 + l2)
        edge = min(mag, abs(gamma - LIMB - abs(l2)))
    else:
        return None, 0.0, 0.0
    return kind, mag, edge


def measure_solar(guess):
    t = minimise(lambda t: solar_state(t)[0], guess - 0.08, guess + 0.08)
    gamma, gy, l1, l2, tf1, tf2 = solar_state(t)
    kind, mag, edge = solar_kind(gamma, l1, l2, tf1, tf2)
    return t, math.copysign(gamma, gy), kind, mag, edge


def measure_lunar(guess):
    t = minimise(lambda t: lunar_state(t)[0], guess - 0.08, guess + 0.08)
    sep, umbra, penumbra, sm, north, dm = lunar_state(t)
    umb = (umbra + sm - sep) / (2 * sm)
    pen = (penumbra + sm - sep) / (2 * sm)
    if pen <= 0:
        return t, 0.0, None, umb, pen, {}, 0.0
    kind = "lunar_penumbral" if umb <= 0 else "lunar_total" if umb >= 1 else "lunar_partial"
    edge = min(abs(umb), abs(umb - 1), abs(pen))
    contacts = {}
    for name, radius, side in (("p1", 1, -1), ("u1", 2, -1), ("u2", 3, -1), ("u3", 3, 1),
                               ("u4", 2, 1), ("p4", 1, 1)):
        def f(x, radius=radius):
            s, u, p, m, _, _ = lunar_state(x)
            return s - (p + m if radius == 1 else u + m if radius == 2 else u - m)
        span = (t - 0.25, t) if side < 0 else (t, t + 0.25)
        contacts[name] = root(f, *span)
    gamma = math.copysign(math.sin(sep) * dm, 1)
    return t, gamma, kind, umb, pen, contacts, edge


def local_state(observer, jd_ut):
    observer.date = ephem.Date(jd_ut - DUBLIN)
    moon.compute(observer)
    sun.compute(observer)
    sep = float(ephem.separation((moon.ra, moon.dec), (sun.ra, sun.dec)))
    # Computed for an observer, earth_distance is the distance from the place.
    dm = moon.earth_distance * AU
    sm = math.asin(MOON_K * RE / dm)
    ss = math.asin(SUN_R * RE / (sun.earth_distance * AU))
    return sep, sm, ss, float(sun.alt)


def obscuration(R, r, d):
    if d >= R + r:
        return 0.0
    if d <= abs(R - r):
        return 1.0 if r >= R else r * r / (R * R)
    a = math.acos((d * d + R * R - r * r) / (2 * d * R))
    b = math.acos((d * d + r * r - R * R) / (2 * d * r))
    return (R * R * (a - math.sin(2 * a) / 2) + r * r * (b - math.sin(2 * b) / 2)) / (math.pi * R * R)


def measure_local(observer, guess):
    t = minimise(lambda t: local_state(observer, t)[0], guess - 0.15, guess + 0.15)
    sep, sm, ss, alt = local_state(observer, t)
    if sep >= sm + ss:
        return None

    def overlap(x):
        s, m, r, _ = local_state(observer, x)
        return m + r - s
    c1 = root(overlap, t - 0.2, t)
    c4 = root(overlap, t, t + 0.2)
    return c1, t, c4, obscuration(ss, sm, sep), math.degrees(alt)


def their_eclipses(first, last):
    """Every eclipse PyEphem's places give, from its own syzygies."""
    found = []
    start = ephem.Date(f"{first}/1/1")
    stop = ephem.Date(f"{last + 1}/1/1")
    for nxt, solar in ((ephem.next_new_moon, True), (ephem.next_full_moon, False)):
        d = start
        while True:
            d = nxt(d)
            if d >= stop:
                break
            jd = float(d) + DUBLIN
            moon.compute(d)
            if abs(float(ephem.Ecliptic(moon).lat)) > math.radians(1.8):
                continue
            if solar:
                t, gamma, kind, mag, edge = measure_solar(jd)
            else:
                t, gamma, kind, mag, pen, contacts, edge = measure_lunar(jd)
            if kind:
                found.append((t, kind, edge))
    return sorted(found)


def their_apsides(first, last):
    """Every extremum of PyEphem's distance of the Moon from two days before
    the range to two days after it, as (UT Julian date, kind), to half a day."""
    start = float(ephem.Date(f"{first}/1/1")) - 2
    stop = float(ephem.Date(f"{last + 1}/1/1")) + 2
    found = []
    prev2 = prev = None
    for i in range(int((stop - start) * 2) + 1):
        t = start + i / 2
        moon.compute(ephem.Date(t))
        d = moon.earth_distance
        if prev2 is not None and (prev - prev2 < 0 <= d - prev or prev - prev2 > 0 >= d - prev):
            found.append((t - 0.5 + DUBLIN, "perigee" if d >= prev else "apogee"))
        prev2, prev = prev, d
    return found


def their_local(observer, solar):
    """The solar eclipses of `solar` (their greatest instants) that PyEphem's
    places show from the observer with some of the Sun's upper limb above
    the almanacs' horizon: those that must be among ours, and those that may
    be, too near the horizon or a grazing contact to tell."""
    must, may = [], []
    for t in solar:
        local = measure_local(observer, t)
        if local is None:
            continue
        c1, greatest, c4 = local[:3]
        c1 = greatest - 0.1 if c1 is None else c1
        c4 = greatest + 0.1 if c4 is None else c4
        sep, sm, ss, _ = local_state(observer, greatest)
        margin = (sm + ss - sep) / (2 * ss)  # the local magnitude
        # The Sun's upper limb against the horizon every two minutes, and in
        # the two minutes either side that the contacts may differ by.
        up = []
        step = 2 / 1440
        x = c1 - step
        while x <= c4 + step:
            _, _, r, alt = local_state(observer, x)
            up.append((c1 + step <= x <= c4 - step, alt + r + math.radians(34 / 60)))
            x += step
        surely = any(inside and h > 0 for inside, h in up)
        maybe = any(h > 0 for _, h in up)
        if surely and margin > 0.001:
            must.append(t)
        elif maybe:
            may.append(t)
    return must, may


def unpaired(ours, theirs, window, optional=()):
    """Pairs two lists of instants (days) one for one, each of ours with the
    nearest of theirs not yet taken within `window`: those of ours and of
    theirs left over, but for the optional ones of theirs."""
    pool = sorted(list(theirs) + list(optional))
    spare = set(optional)
    taken = [False] * len(pool)
    left = []
    for t in sorted(ours):
        lo, hi = bisect.bisect_left(pool, t - window), bisect.bisect_right(pool, t + window)
        free = [j for j in range(lo, hi) if not taken[j]]
        if not free:
            left.append(t)
            continue
        taken[min(free, key=lambda j: abs(pool[j] - t))] = True
    return left, [u for j, u in enumerate(pool) if not taken[j] and u not in spare]


def main():
    dump, first, last = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    check = "--check" in sys.argv[4:]
    rows = subprocess.run([dump, str(first), str(last)], stdout=subprocess.PIPE, check=True,
                          text=True).stdout.splitlines()
    worst = {}

    def note(what, diff, where):
        if what not in worst or abs(diff) > abs(worst[what][0]):
            worst[what] = (diff, where)

    ours = []
    our_apsides = {"perigee": [], "apogee": []}
    our_lunar = []  # their P1s
    kinds_differ = []
    for line in rows:
        f = line.split()
        if f[0] == "eclipse":
            kind, jde, jd = f[1], float(f[2]), float(f[3])
            gamma, mag = float(f[4]), float(f[5])
            contacts = dict(zip(("p1", "u1", "u2", "u3", "u4", "p4"), map(float, f[7:13])))
            where = f"{kind} {ephem.Date(jd - DUBLIN)} UT"
            ours.append((jd, kind))
            if kind.startswith("lunar"):
                our_lunar.append(contacts["p1"])
            if kind.startswith("solar"):
                t, g, k, m, edge = measure_solar(jd)
                note("solar greatest", (jd - t) * 86400, where)
                note("solar gamma", gamma - g, where)
                note("solar magnitude", mag - m, where)
            else:
                t, g, k, umb, pen, theirs, edge = measure_lunar(jd)
                note("lunar greatest", (jd - t) * 86400, where)
                note("lunar gamma", abs(gamma) - g, where)
                note("lunar magnitude", mag - (pen if k == "lunar_penumbral" else umb), where)
                for name, value in contacts.items():
                    if not math.isnan(value) and theirs.get(name):
                        note("lunar contacts", (value - theirs[name]) * 86400,
                             f"{name.upper()} of {where}")
            if k != kind:
                kinds_differ.append((where, k, edge))
        elif f[0] == "apsis":
            kind, jd, km = f[1], float(f[3]), float(f[4])
            our_apsides[kind].append(jd)
            sign = 1 if kind == "perigee" else -1

            def distance(t):
                moon.compute(ephem.Date(t - DUBLIN))
                return sign * moon.earth_distance * AU

            t = minimise(distance, jd - 0.2, jd + 0.2, tol=5 / 86400)
            where = f"{kind} {ephem.Date(jd - DUBLIN)} UT"
            note("apsis instant", (jd - t) * 86400, where)
            note("apsis distance", km - sign * distance(t), where)

    # PyEphem's apsides, those within a day of the range's ends either side of it.
    unpaired_rows = []
    start = float(ephem.Date(f"{first}/1/1")) + DUBLIN
    stop = float(ephem.Date(f"{last + 1}/1/1")) + DUBLIN
    apsides = their_apsides(first, last)
    for kind, times in our_apsides.items():
        theirs_found = [t for t, k in apsides if k == kind]
        inside = [t for t in theirs_found if start + 1 <= t < stop - 1]
        mine, them = unpaired(times, inside, 1.0, [t for t in theirs_found if t not in inside])
        unpaired_rows += [f"ours only: {kind} {ephem.Date(t - DUBLIN)}" for t in mine]
        unpaired_rows += [f"theirs only: {kind} {ephem.Date(t - DUBLIN)}" for t in them]

    their_list = their_eclipses(first, last)
    their_solar = [t for t, k, _ in their_list if k.startswith("solar")]
    for name, lat, lon in PLACES:
        observer = ephem.Observer()
        observer.lat, observer.lon = str(lat), str(lon)
        observer.elevation = 0
        observer.pressure = 0  # geometric places: no refraction
        local = subprocess.run([dump, "--at", str(lat), str(lon), str(first), str(last)],
                               stdout=subprocess.PIPE, check=True, text=True).stdout
        observer.horizon = "-0:34"  # the upper limb on the almanacs' horizon
        seen, lunar_seen = [], []
        for line in local.splitlines():
            f = line.split()
            if f[0] == "lunarlocal":
                vis, p1, p4, rise, sets = int(f[1]), *map(float, f[2:6])
                lunar_seen.append(p1)
                where = f"lunar eclipse of {ephem.Date(p1 - DUBLIN)} from {name}"
                observer.date = ephem.Date(p1 - DUBLIN)
                up = []
                for t in (p1, (p1 + p4) / 2, p4):
                    observer.date = ephem.Date(t - DUBLIN)
                    moon.compute(observer)
                    up.append(float(moon.alt) + float(moon.radius) > math.radians(-34 / 60))
                for mine, find in ((rise, observer.next_rising), (sets, observer.next_setting)):
                    observer.date = ephem.Date(p1 - DUBLIN)
                    try:
                        t = float(find(moon)) + DUBLIN
                    except (ephem.AlwaysUpError, ephem.NeverUpError):
                        t = math.inf
                    theirs_in = t <= p4
                    if theirs_in != (not math.isnan(mine)):
                        note("lunar visibility wrong", 1, where)
                    elif theirs_in:
                        note("local moonrise and moonset", (mine - t) * 86400, where)
                if vis == 2 and not all(up) or vis == 0 and any(up):
                    note("lunar visibility wrong", 1, where)
                continue
            c1, greatest, c4, obsc = float(f[3]), float(f[4]), float(f[5]), float(f[7])
            seen.append(float(f[2]))
            where = f"{f[1]} of {ephem.Date(float(f[2]) - DUBLIN)} from {name}"
            theirs = measure_local(observer, greatest)
            if theirs is None:
                note("local missing", 1, where)
                continue
            # Where the Moon barely grazes the Sun its contacts are ill-defined:
            # an arc second moves them by minutes.
            graze = float(f[6]) < GRAZING
            for ours_t, their_t in ((c1, theirs[0]), (greatest, theirs[1]), (c4, theirs[2])):
                if their_t is not None:
                    note("local grazing contacts" if graze else "local contacts",
                         (ours_t - their_t) * 86400, where)
            note("local obscuration", obsc - theirs[3], where)
        # Every solar eclipse PyEphem's places show there with the Sun up, and
        # each of the lunar ones once.
        must, may = their_local(observer, their_solar)
        mine, them = unpaired(seen, must, 0.3, may)
        unpaired_rows += [f"ours only: solar eclipse of {ephem.Date(t - DUBLIN)} from {name}"
                          for t in mine]
        unpaired_rows += [f"theirs only: solar eclipse of {ephem.Date(t - DUBLIN)} from {name}"
                          for t in them]
        mine, them = unpaired(lunar_seen, our_lunar, 1 / 1440)
        unpaired_rows += [f"{name}'s lunar eclipse of {ephem.Date(t - DUBLIN)}: none of the range's"
                          for t in mine]
        unpaired_rows += [f"the lunar eclipse of {ephem.Date(t - DUBLIN)} not told from {name}"
                          for t in them]

    theirs = their_list
    mine, them = unpaired([j for j, _ in ours], [t for t, _, _ in theirs], 0.3)
    missing = [(t, k) for t, k, e in theirs if t in them]
    spurious = [(j, k) for j, k in ours if j in mine]
    near = [k for k in kinds_differ if k[2] < BOUNDARY]
    far = [k for k in kinds_differ if k[2] >= BOUNDARY]

    print(f"{first} to {last}: {sum(1 for _ in ours)} eclipses and their apsides against "
          f"PyEphem {ephem.__version__}'s Moon and Sun ({len(theirs)} eclipses found from them):")
    for what, (diff, where) in worst.items():
        unit_ = " s" if any(w in what for w in ("greatest", "contacts", "instant", "moonrise")) else \
            " km" if "distance" in what else ""
        print(f"  largest difference, {what}: {diff:+.4g}{unit_} ({where})")
    print(f"  missing: {len(missing)}, spurious: {len(spurious)}; kinds differ: "
          f"{len(near)} within {BOUNDARY} of a boundary, {len(far)} beyond")
    for w in missing:
        print(f"    missing: {w[1]} {ephem.Date(w[0] - DUBLIN)}")
    for w in spurious:
        print(f"    spurious: {w[1]} {ephem.Date(w[0] - DUBLIN)}")
    for w in kinds_differ:
        print(f"    kind: ours {w[0]}, theirs {w[1]} ({w[2]:.4f} from a boundary)")
    print(f"  apsides and eclipses seen from the places on one side only: {len(unpaired_rows)}")
    for w in unpaired_rows[:10]:
        print(f"    {w}")
    failed = bool(missing or spurious or far or unpaired_rows or "local missing" in worst or
                  "lunar visibility wrong" in worst)
    for what, limit in LIMITS.items():
        if what in worst and abs(worst[what][0]) > limit:
            print(f"FAIL: {what} beyond {limit}")
            failed = True
    if check and failed:
        sys.exit(1)


main()
