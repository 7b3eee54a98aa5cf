#!/usr/bin/python3
"""The almanac's central phases and paths against NASA's Besselian elements.

For each eclipse of nasa_besselian.tsv, the local circumstances that NASA's
elements give (the classical method: the place in the fundamental plane, the
umbral cone's radius at its height, the contacts where the place meets the
cone's edge) at places on the central line and half-way to each limit, every
half hour while the Sun is up there; then the almanac's second and third
contacts and duration there (--eclipses-at). And along the almanac's path
(--eclipse-path): the places where NASA's elements put the edge of the
central phase, measured from the almanac's limits across the path.

usage: compare_nasa.py ALMANAC ELEMENTS [--check]
"""

import math
import subprocess
import sys

FLATTENING = 1 / 298.257
B = 1 - FLATTENING
EARTH_KM = 6378.14
# Contacts, durations and limits from 1600 on; before, the lunar theory and
# Delta T part from NASA's (in year 237 our Moon is a minute late, and
# NASA's Delta T 38 s shorter), and the looser figures hold.
LIMITS = {"modern": (10.0, 5.0, 8.0), "ancient": (150.0, 45.0, 35.0)}


def era(e):
    """The figures' prefix for an eclipse before 1600, which the looser limits hold."""
    return "" if int(e["date"].split("-")[0]) >= 1600 else "ancient "


def limits(e):
    return LIMITS["ancient" if era(e) else "modern"]


def read_elements(path):
    eclipses = {}
    for line in open(path, encoding="utf-8"):
        if line.startswith("#") or not line.strip():
            continue
        f = line.split("\t")
        date, kind = f[0], f[1]
        e = eclipses.setdefault(date, {"date": date, "kind": kind, "t0": float(f[2]),
                                       "dt": float(f[3]), "tf1": float(f[4]),
                                       "tf2": float(f[5]), "c": []})
        e["c"].append([float(v) for v in f[7:13]])
    return list(eclipses.values())


def at(e, t):
    """x, y, d, l1, l2, mu at t hours after t0 (TDT)."""
    return [sum(e["c"][n][k] * t ** n for n in range(4)) for k in range(6)]


def rates(e, t):
    return [sum(n * e["c"][n][k] * t ** (n - 1) for n in range(1, 4)) for k in range(6)]


def geocentric(lat, lon):
    phi = math.radians(lat)
    u = math.atan(B * math.tan(phi))
    return B * math.sin(u), math.cos(u)


def in_plane(e, t, lat, lon):
    """The place's xi, eta, zeta at t."""
    x, y, d, l1, l2, mu = at(e, t)
    rs, rc = geocentric(lat, lon)
    h = math.radians(mu + lon - 0.00417807 * e["dt"])
    d = math.radians(d)
    return (rc * math.sin(h), rs * math.cos(d) - rc * math.cos(h) * math.sin(d),
            rs * math.sin(d) + rc * math.cos(h) * math.cos(d))


def inner_gap(e, t, lat, lon):
    """The place's distance from the umbral cone's axis less its radius
    there: negative while the central phase is on."""
    x, y, d, l1, l2, mu = at(e, t)
    xi, eta, zeta = in_plane(e, t, lat, lon)
    return math.hypot(x - xi, y - eta) - abs(l2 - zeta * e["tf2"])


def outer_gap(e, t, lat, lon):
    x, y, d, l1, l2, mu = at(e, t)
    xi, eta, zeta = in_plane(e, t, lat, lon)
    return math.hypot(x - xi, y - eta) - (l1 - zeta * e["tf1"])


def root(f, a, b):
    fa = f(a)
    for _ in range(60):
        m = 0.5 * (a + b)
        if (f(m) < 0) == (fa < 0):
            a, fa = m, f(m)
        else:
            b = m
    return 0.5 * (a + b)


def central_phase(e, lat, lon):
    """C2 and C3 (hours, TDT) where the place sees a central phase, else None."""
    grid = [k / 120 for k in range(-360, 361)]
    best = min(grid, key=lambda t: inner_gap(e, t, lat, lon))
    if inner_gap(e, best, lat, lon) >= 0:
        return None
    f = lambda t: inner_gap(e, t, lat, lon)
    return root(f, best - 0.2, best), root(f, best, best + 0.2)


def least(f, near):
    """The least of f within half an hour of `near`: a minute's grid, then
    a ternary search around its best."""
    best = min((near + k / 60 for k in range(-30, 31)), key=f)
    a, b = best - 1 / 60, best + 1 / 60
    for _ in range(40):
        m1, m2 = a + (b - a) / 3, b - (b - a) / 3
        if f(m1) < f(m2):
            b = m2
        else:
            a = m1
    return f(0.5 * (a + b))


def sees(e, lat, lon, near):
    """'central', 'partial' or 'none' at the place around `near` (hours)."""
    if least(lambda t: inner_gap(e, t, lat, lon), near) < 0:
        return "central"
    return "partial" if least(lambda t: outer_gap(e, t, lat, lon), near) < 0 else "none"


def ground(e, t, xi, eta):
    """The place where the plane's point meets the Earth on the Sun's side."""
    x, y, d, l1, l2, mu = at(e, t)
    d = math.radians(d)
    # zeta from the ellipsoid: scale the plane's north so that it is a sphere
    rho1 = math.sqrt(1 - (2 * FLATTENING - FLATTENING ** 2) * math.cos(d) ** 2)
    eta1 = eta / rho1
    zeta1sq = 1 - xi * xi - eta1 * eta1
    if zeta1sq < 0:
        return None
    zeta1 = math.sqrt(zeta1sq)
    d1 = math.atan(math.tan(d) / B)
    # back to the Earth-fixed frame of the sphere the scaling made
    sin_phi1 = eta1 * math.cos(d1) + zeta1 * math.sin(d1)
    phi1 = math.asin(max(-1.0, min(1.0, sin_phi1)))
    h = math.degrees(math.atan2(xi, zeta1 * math.cos(d1) - eta1 * math.sin(d1)))
    lat = math.degrees(math.atan(math.tan(phi1) / B))
    lon = h - mu + 0.00417807 * e["dt"]
    lon = (lon + 180) % 360 - 180
    return lat, lon


def ut_seconds_of_day(e, hours):
    return hours * 3600 - e["dt"]


def almanac_row(almanac, e, lat, lon):
    year, month = e["date"].split("-")[:2]
    out = subprocess.run([almanac, "--eclipses-at", f"{lat:.4f}", f"{lon:.4f}",
                          f"{year}-{month}", f"{year}-{month}"],
                         check=True, capture_output=True, text=True).stdout
    want = tuple(int(v) for v in e["date"].split("-"))
    for r in (r.split("\t") for r in out.splitlines()[1:]):
        if r[0].startswith("solar") and tuple(int(v) for v in r[1][:10].split("-")) == want:
            return r
    return None


def seconds_of(stamp):
    hms = stamp[stamp.index("T") + 1:-1]
    h, m, s = (int(v) for v in hms.split(":"))
    return h * 3600 + m * 60 + s


def compare_contacts(almanac, e, failures, worst):
    half_hours = [k * 0.5 for k in range(-6, 7)]
    for t in half_hours:
        x, y, d, l1, l2, mu = at(e, t)
        xr, yr = rates(e, t)[:2]
        speed = math.hypot(xr, yr)
        nx, ny = -yr / speed, xr / speed
        for share in (0.0, 0.5, -0.5):
            radius = abs(l2) * share
            g = ground(e, t, x + nx * radius, y + ny * radius)
            if not g:
                continue
            lat, lon = round(g[0], 4), round(g[1], 4)
            if in_plane(e, t, lat, lon)[2] < 0.15:  # the Sun under some 9 degrees
                continue
            c = central_phase(e, lat, lon)
            if not c:
                continue
            row = almanac_row(almanac, e, lat, lon)
            where = f"{e['date']} at {lat} {lon}"
            if not row or row[11] == "-":
                failures.append(f"{where}: NASA's elements give a central phase, the almanac none")
                continue
            c2 = ut_seconds_of_day(e, c[0] + e["t0"])
            c3 = ut_seconds_of_day(e, c[1] + e["t0"])
            ours2, ours3, ours_d = seconds_of(row[11]), seconds_of(row[12]), int(row[13])
            d2, d3, dd = ours2 - c2, ours3 - c3, ours_d - (c3 - c2)
            for name, value in (("c2", d2), ("c3", d3), ("duration", dd)):
                worst[era(e) + name] = max(worst.get(era(e) + name, 0), abs(value))
            worst["places"] += 1
            contact, duration, _ = limits(e)
            if abs(d2) > contact or abs(d3) > contact or abs(dd) > duration:
                failures.append(f"{where}: C2 {d2:+.1f} s, C3 {d3:+.1f} s, duration {dd:+.1f} s")


def toward(a, b, km):
    """The point `km` from a toward b (or away, negative), on a sphere."""
    dist = math.radians(1) * EARTH_KM * math.hypot(
        b[0] - a[0], (b[1] - a[1]) * math.cos(math.radians(a[0])))
    f = km / dist
    return a[0] + (b[0] - a[0]) * f, a[1] + (b[1] - a[1]) * f


def compare_path(almanac, e, failures, worst):
    out = subprocess.run([almanac, "--eclipse-path", e["date"]], check=True,
                         capture_output=True, text=True).stdout.splitlines()
    header, rows = out[0].split("\t"), [r.split("\t") for r in out[1:]]
    if header[0] != "instant_ut" or not rows:
        failures.append(f"{e['date']}: no path")
        return
    for r in rows[::10]:
        hours = (seconds_of(r[0][:-1] + ":00Z") + e["dt"]) / 3600 - e["t0"]
        centre = (float(r[1]), float(r[2]))
        if in_plane(e, hours, *centre)[2] < 0.1:
            continue
        if sees(e, *centre, hours) != "central":
            failures.append(f"{e['date']} {r[0]}: NASA's elements see no central phase on the line")
        for name, lat, lon in (("north", r[3], r[4]), ("south", r[5], r[6])):
            if lat == "-":
                continue
            limit = (float(lat), float(lon))
            # Where NASA's elements put the edge: the offset from our limit,
            # positive outward, at which the central phase ends.
            lo, hi = -40.0, 40.0
            if sees(e, *toward(limit, centre, -lo), hours) != "central" or \
                    sees(e, *toward(limit, centre, -hi), hours) == "central":
                failures.append(f"{e['date']} {r[0]}: the {name} limit is not within 40 km")
                continue
            for _ in range(25):
                mid = 0.5 * (lo + hi)
                if sees(e, *toward(limit, centre, -mid), hours) == "central":
                    lo = mid
                else:
                    hi = mid
            offset = 0.5 * (lo + hi)
            worst[era(e) + "limit"] = max(worst.get(era(e) + "limit", 0), abs(offset))
            worst["limits"] += 1
            margin = limits(e)[2]
            if abs(offset) > margin:
                failures.append(f"{e['date']} {r[0]}: NASA's {name} limit {offset:+.1f} km "
                                "from ours")
            beyond = toward(limit, centre, -margin)
            if sees(e, *beyond, hours) != "partial":
                failures.append(f"{e['date']} {r[0]}: beyond the {name} limit no partial phase")


def main():
    almanac, elements = sys.argv[1], sys.argv[2]
    check = "--check" in sys.argv[3:]
    failures = []
    worst = {"c2": 0.0, "c3": 0.0, "duration": 0.0, "limit": 0.0, "places": 0, "limits": 0}
    for e in read_elements(elements):
        compare_contacts(almanac, e, failures, worst)
        compare_path(almanac, e, failures, worst)
    for prefix in ("", "ancient "):
        print(f"{prefix}places: largest difference C2 {worst.get(prefix + 'c2', 0):.1f} s, "
              f"C3 {worst.get(prefix + 'c3', 0):.1f} s, "
              f"duration {worst.get(prefix + 'duration', 0):.1f} s; {prefix}limits: NASA's edge "
              f"of the central phase within {worst.get(prefix + 'limit', 0):.1f} km of ours")
    print(f"{worst['places']} places, {worst['limits']} limits")
    for f in failures:
        print("FAIL", f)
    if worst["places"] < 50 or worst["limits"] < 20:
        print("FAIL too few places compared")
        failures.append("count")
    if check and failures:
        sys.exit(1)


if __name__ == "__main__":
    main()
