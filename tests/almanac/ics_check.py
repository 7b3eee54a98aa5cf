#!/usr/bin/python3
"""The almanac's iCalendar output read by real readers: python3-icalendar's
parser, and khal, a calendar program, importing a year twice.

Every phase event must carry the instant --instants prints for it, and
every eclipse event the greatest instant and kind --eclipses prints, in UTC
and in the Gregorian calendar, as readers take RFC 5545's dates (the
almanac's rows give Julian-calendar dates before 15 October 1582, and a
phase event's description names that date), with zero duration,
TRANSP:TRANSPARENT, the phase's or the eclipse's name and a UID that another
range's run gives the same event; DTSTAMP is SOURCE_DATE_EPOCH, or the time
of writing when that is unset; a clock DTSTAMP cannot hold gives the nearest
time it can, said on standard error. A second import must update, not duplicate.

Usage: ics_check.py ALMANAC VERSION
"""
import datetime
import glob
import os
import shutil
import subprocess
import sys
import tempfile
import time

import icalendar

ALMANAC, VERSION = sys.argv[1], sys.argv[2]
UTC = datetime.timezone.utc
NAMES = {"new": "New Moon", "first_quarter": "First Quarter", "full": "Full Moon",
         "last_quarter": "Last Quarter"}
failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what)
    if not ok:
        failures.append(what)


def almanac(*args, epoch="1766275200"):
    env = dict(os.environ)
    env.pop("SOURCE_DATE_EPOCH", None)
    if epoch is not None:
        env["SOURCE_DATE_EPOCH"] = epoch
    return subprocess.run([ALMANAC, *args], stdout=subprocess.PIPE, check=True, env=env).stdout


REFORM = (1582, 10, 15)
MONTHS = ["January", "February", "March", "April", "May", "June", "July", "August",
          "September", "October", "November", "December"]


def from_julian(year, month, day):
    """The Gregorian date of a Julian-calendar date (the day count of
    Meeus, Astronomical Algorithms, ch. 7, with B = 0)."""
    if month <= 2:
        year, month = year - 1, month + 12
    jd = int(365.25 * (year + 4716)) + int(30.6001 * (month + 1)) + day - 1524
    return datetime.date.fromordinal(jd - 1721425)


def instants(*months):
    """--instants' rows as (phase, UTC instant, Julian-calendar date or None)."""
    rows = almanac("--instants", *months).decode().splitlines()
    assert rows[0] == "phase\tinstant_ut"
    result = []
    for p, t in (r.split("\t") for r in rows[1:]):
        year, month, day = int(t[:4]), int(t[5:7]), int(t[8:10])
        hour, minute = int(t[11:13]), int(t[14:16])
        julian = None
        if (year, month, day) < REFORM:
            julian = (year, month, day)
            date = from_julian(year, month, day)
        else:
            date = datetime.date(year, month, day)
        result.append((NAMES[p], datetime.datetime(date.year, date.month, date.day, hour, minute,
                                                   tzinfo=UTC), julian))
    return result


ECLIPSES = {"lunar_penumbral": "Penumbral lunar eclipse", "lunar_partial": "Partial lunar eclipse",
            "lunar_total": "Total lunar eclipse", "solar_partial": "Partial solar eclipse",
            "solar_annular": "Annular solar eclipse", "solar_total": "Total solar eclipse",
            "solar_hybrid": "Hybrid solar eclipse"}


def gregorian_instant(t):
    """An almanac instant (2026-03-03T11:34Z, Julian-calendar before the reform) in UTC."""
    year, month, day = int(t[:4]), int(t[5:7]), int(t[8:10])
    date = from_julian(year, month, day) if (year, month, day) < REFORM else \
        datetime.date(year, month, day)
    return datetime.datetime(date.year, date.month, date.day, int(t[11:13]), int(t[14:16]),
                             tzinfo=UTC)


def eclipses(*months):
    """--eclipses' rows as (title, UTC instant, magnitude)."""
    rows = almanac("--eclipses", *months).decode().splitlines()
    assert rows[0].startswith("eclipse\tpeak_ut\tmagnitude\t")
    return [(ECLIPSES[f[0]], gregorian_instant(f[1]), float(f[2]))
            for f in (r.split("\t") for r in rows[1:])]


def events(data):
    cal = icalendar.Calendar.from_ical(data)
    return cal, cal.walk("VEVENT")


for months in (["2025", "2026"], ["1", "1"], ["1582-09", "1582-11"], ["9999-12"]):
    label = " ".join(months)
    data = almanac("--ics", *months)
    cal, evs = events(data)
    expected = instants(*months)
    check(str(cal["VERSION"]) == "2.0" and VERSION in str(cal["PRODID"]),
          f"{label}: VERSION 2.0 and PRODID {cal['PRODID']}")
    phases = [e for e in evs if str(e["SUMMARY"]) in NAMES.values()]
    got = [(str(e["SUMMARY"]), e["DTSTART"].dt) for e in phases]
    # Every month has its phases: two empty lists agree on nothing.
    check(expected and got == [(name, at) for name, at, _ in expected],
          f"{label}: {len(phases)} events at the instants --instants prints")
    said = []
    for e, (_, at, julian) in zip(phases, expected):
        text = str(e["DESCRIPTION"])
        if julian:
            weekday = at.strftime("%A")  # a day's weekday is the same in both calendars
            said.append(f"Julian calendar: {weekday}, {julian[2]} {MONTHS[julian[1] - 1]} "
                        f"{julian[0]}." in text)
        else:
            said.append("Julian" not in text)
    check(all(said), f"{label}: the Julian-calendar date in the description before the reform only")
    got = [(str(e["SUMMARY"]).split(", magnitude ")[0], e["DTSTART"].dt,
            float(str(e["SUMMARY"]).split(", magnitude ")[1])) for e in evs if e not in phases]
    want = eclipses(*months)
    check(len(got) == len(want) and all(g[:2] == w[:2] and abs(g[2] - w[2]) < 0.0006
                                        for g, w in zip(got, want)),
          f"{label}: {len(got)} eclipse events at the instants and kinds --eclipses prints")
    check(all(e["DTSTART"].dt.utcoffset() == datetime.timedelta(0) for e in evs),
          f"{label}: every DTSTART in UTC")
    check(all(e["DURATION"].dt == datetime.timedelta(0) and "DTEND" not in e for e in evs),
          f"{label}: zero duration")
    check(all(str(e["TRANSP"]) == "TRANSPARENT" for e in evs), f"{label}: transparent")
    stamp = datetime.datetime(2025, 12, 21, tzinfo=UTC)
    check(all(e["DTSTAMP"].dt == stamp for e in evs), f"{label}: DTSTAMP from SOURCE_DATE_EPOCH")
    uids = [str(e["UID"]) for e in evs]
    check(len(set(uids)) == len(uids), f"{label}: every UID once")
    check(all("\u0394T" in str(e["DESCRIPTION"]) for e in phases),
          f"{label}: descriptions unfold whole")

# The Full Moons' notes: the supermoon of 24 December 2026 and the blue moon,
# a micromoon too, of 31 May 2026.
full = {e["DTSTART"].dt.date().isoformat(): str(e["DESCRIPTION"])
        for e in events(almanac("--ics", "2026"))[1] if str(e["SUMMARY"]) == "Full Moon"}
check("A supermoon: 356,7" in full["2026-12-24"], "24 December 2026 a supermoon")
check("A micromoon" in full["2026-05-31"] and "A blue moon" in full["2026-05-31"],
      "31 May 2026 a blue micromoon")
check(sum("A blue moon" in d for d in full.values()) == 1, "one blue moon in 2026")

# The same phase has the same UID whatever range it was written in.
whole = {str(e["UID"]): e["DTSTART"].dt for e in events(almanac("--ics", "2025", "2026"))[1]}
part = {str(e["UID"]): e["DTSTART"].dt for e in events(almanac("--ics", "2026-06", "2026-08"))[1]}
check(part and all(whole.get(u) == t for u, t in part.items()), "UIDs stable across ranges")

# Without SOURCE_DATE_EPOCH, the time of writing.
before = datetime.datetime.now(UTC).replace(microsecond=0)
evs = events(almanac("--ics", "2026-12", epoch=None))[1]
after = datetime.datetime.now(UTC)
check(all(before <= e["DTSTAMP"].dt <= after for e in evs), "DTSTAMP the time of writing")

# The Full Moon of the Julian 1 October 1582, a Monday, and the Last Quarter
# 6.71 days later, after the reform, as a reader sees them.
evs = events(almanac("--ics", "1582-10"))[1]
full, last = evs[0]["DTSTART"].dt, evs[1]["DTSTART"].dt
check(full == datetime.datetime(1582, 10, 11, 20, 59, tzinfo=UTC) and full.strftime("%A") == "Monday",
      f"Julian 1 October 1582 read as Monday 11 October: {full}")
check(round((last - full).total_seconds() / 86400, 2) == 6.71, f"a Full Moon to Last Quarter of {last - full}")

# A clock DTSTAMP cannot hold: the nearest time it can, and a line saying so.
# libfaketime preloaded, never the faketime wrapper, whose semaphore named
# after its process id is left behind when it is killed and makes a later
# wrapper with that id fail to start.
libfaketime = next(iter(sorted(glob.glob("/usr/lib/*/faketime/libfaketime.so.1"))), None)
# libfaketime recurses into a program that carries its sanitizer's runtime
# inside it (clang's) and never returns; the plain build answers for it.
with open(ALMANAC, "rb") as f:
    runtime_inside = b"AddressSanitizer" in f.read()
if libfaketime and not runtime_inside:
    for clock, stamp in ((-315619200, datetime.datetime(1970, 1, 1, tzinfo=UTC)),
                         (253402300805, datetime.datetime(9999, 12, 31, 23, 59, 59, tzinfo=UTC))):
        env = dict(os.environ, FAKETIME_DONT_FAKE_MONOTONIC="1", FAKETIME=f"{clock - time.time():+.0f}",
                   LD_PRELOAD=":".join(filter(None, [libfaketime, os.environ.get("LD_PRELOAD")])))
        # faketime's library comes before a sanitized build's own runtime.
        if "ASAN_OPTIONS" in env:
            env["ASAN_OPTIONS"] += ":verify_asan_link_order=0"
        env.pop("SOURCE_DATE_EPOCH", None)
        r = subprocess.run([ALMANAC, "--ics", "2026-12"], stdout=subprocess.PIPE,
                           stderr=subprocess.PIPE, env=env, timeout=60)
        evs = events(r.stdout)[1]
        err = r.stderr.decode()
        check(r.returncode == 0 and evs and all(e["DTSTAMP"].dt == stamp for e in evs)
              and err.count("\n") == 1 and "the nearest time it can hold" in err,
              f"clock @{clock}: DTSTAMP {stamp}, said on standard error: {err.strip()}")
        r = subprocess.run([ALMANAC, "--ics", "2026-12"], stdout=subprocess.PIPE,
                           stderr=subprocess.PIPE, env=dict(env, SOURCE_DATE_EPOCH="0"), timeout=60)
        check(r.returncode == 0 and r.stderr == b"",
              f"clock @{clock}, SOURCE_DATE_EPOCH set: quiet (status {r.returncode}, {r.stderr.decode().strip()!r})")
else:
    print("skip far clocks: " + ("a sanitizer's runtime inside the program" if libfaketime else "libfaketime not installed"))

# A calendar program imports a year, twice, and shows the phases in its own zone.
khal = shutil.which("khal")
if khal:
    work = tempfile.mkdtemp(prefix="selenarium-khal-")
    store = os.path.join(work, "moon")
    os.mkdir(store)
    config = os.path.join(work, "config")
    with open(config, "w") as f:
        f.write(f"[calendars]\n[[moon]]\npath = {store}\ntype = calendar\n"
                "[locale]\ntimeformat = %H:%M\ndateformat = %Y-%m-%d\n"
                "longdateformat = %Y-%m-%d\ndatetimeformat = %Y-%m-%d %H:%M\n"
                "longdatetimeformat = %Y-%m-%d %H:%M\n"
                "local_timezone = America/New_York\ndefault_timezone = America/New_York\n")
    year = os.path.join(work, "2026.ics")
    with open(year, "wb") as f:
        f.write(almanac("--ics", "2026"))
    env = dict(os.environ, XDG_DATA_HOME=os.path.join(work, "data"),
               XDG_CACHE_HOME=os.path.join(work, "cache"))
    count = len(instants("2026")) + len(eclipses("2026"))
    for attempt in ("first", "second"):
        subprocess.run([khal, "-c", config, "import", "--batch", "-a", "moon", year],
                       check=True, env=env, stdout=subprocess.DEVNULL)
        check(len(os.listdir(store)) == count,
              f"khal, {attempt} import: {len(os.listdir(store))} events of {count}")
    shown = subprocess.run([khal, "-c", config, "list", "2026-12-23", "1d"], check=True, env=env,
                           stdout=subprocess.PIPE).stdout.decode()
    check("20:28-20:28 Full Moon" in shown, "khal shows the Full Moon at 20:28 New York time")
    # Before the reform, on the day the Moon was full: the Julian 1 October
    # 1582 was a Monday, the Gregorian 11th (in UTC, which had no zones then).
    utc = os.path.join(work, "config-utc")
    with open(config) as f, open(utc, "w") as g:
        g.write(f.read().replace("America/New_York", "UTC").replace(store, store + "-1582"))
    os.mkdir(store + "-1582")
    old = os.path.join(work, "1582.ics")
    with open(old, "wb") as f:
        f.write(almanac("--ics", "1582-10"))
    env = dict(env, XDG_CACHE_HOME=os.path.join(work, "cache-1582"))
    subprocess.run([khal, "-c", utc, "import", "--batch", "-a", "moon", old], check=True, env=env,
                   stdout=subprocess.DEVNULL)
    shown = subprocess.run([khal, "-c", utc, "list", "1582-10-01", "30d"], check=True, env=env,
                           stdout=subprocess.PIPE).stdout.decode().splitlines()
    check(shown[:2] and shown[0] == "Monday, 1582-10-11"
          and shown[1].startswith("20:59-20:59 Full Moon")
          and "Julian calendar: Monday, 1 October 1582." in shown[1],
          f"khal shows the Full Moon of the Julian 1 October 1582 on Monday 11 October: {shown[:2]}")
    shown = subprocess.run([khal, "-c", config, "list", "2026-08-12", "1d"], check=True, env=env,
                           stdout=subprocess.PIPE).stdout.decode()
    check("13:46-13:46 Total solar eclipse" in shown,
          "khal shows the total solar eclipse at 13:46 New York time")
    shutil.rmtree(work)
else:
    print("skip khal: not installed")

sys.exit(1 if failures else 0)
