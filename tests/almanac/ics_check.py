#!/usr/bin/python3
"""The almanac's iCalendar output read by real readers: python3-icalendar's
parser, and khal, a calendar program, importing a year twice.

Every phase event must carry the instant --instants prints for it, and
every eclipse event the greatest instant and kind --eclipses prints, in
UTC, with zero duration, TRANSP:TRANSPARENT, the phase's or the eclipse's
name and a UID that another range's run gives the same event; DTSTAMP is
SOURCE_DATE_EPOCH, or the time of writing when that is unset. A second
import must update, not duplicate.

Usage: ics_check.py ALMANAC VERSION
"""
import datetime
import os
import shutil
import subprocess
import sys
import tempfile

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


def instants(*months):
    rows = almanac("--instants", *months).decode().splitlines()
    assert rows[0] == "phase\tinstant_ut"
    return [(NAMES[p], datetime.datetime.strptime(t, "%Y-%m-%dT%H:%MZ").replace(tzinfo=UTC))
            for p, t in (r.split("\t") for r in rows[1:])]


ECLIPSES = {"lunar_penumbral": "Penumbral lunar eclipse", "lunar_partial": "Partial lunar eclipse",
            "lunar_total": "Total lunar eclipse", "solar_partial": "Partial solar eclipse",
            "solar_annular": "Annular solar eclipse", "solar_total": "Total solar eclipse",
            "solar_hybrid": "Hybrid solar eclipse"}


def eclipses(*months):
    rows = almanac("--eclipses", *months).decode().splitlines()
    assert rows[0].startswith("eclipse\tpeak_ut\tmagnitude\t")
    return [(ECLIPSES[f[0]], datetime.datetime.strptime(f[1], "%Y-%m-%dT%H:%MZ").replace(tzinfo=UTC),
             float(f[2])) for f in (r.split("\t") for r in rows[1:])]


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
    check(got == expected, f"{label}: {len(phases)} events at the instants --instants prints")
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
    shown = subprocess.run([khal, "-c", config, "list", "2026-08-12", "1d"], check=True, env=env,
                           stdout=subprocess.PIPE).stdout.decode()
    check("13:46-13:46 Total solar eclipse" in shown,
          "khal shows the total solar eclipse at 13:46 New York time")
    shutil.rmtree(work)
else:
    print("skip khal: not installed")

sys.exit(1 if failures else 0)
