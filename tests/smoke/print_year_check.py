#!/usr/bin/python3
"""Reads a year's page back from its PDF, as pdftotext finds its words, and
holds it against what it should say: the twelve months in order, each
principal phase of the year at its local time under its day (from the
almanac's UT instants, turned into the zone's time by Python's own zone
data), and each eclipse of the year with what the place sees of it.

print_year_check.py PDF --months NAMES --instants TSV --zone ZONE --days ut|local
                    --clock 24|H|12 --year YEAR [--eclipses TSV --seen TSV --place NAME]
NAMES is the twelve month names joined by commas. Prints every difference;
exit status 1 when there is one.
"""

import argparse
import datetime
import re
import subprocess
import sys
import unicodedata
import xml.etree.ElementTree as ET
import zoneinfo


def normal(text):
    """As a reader compares texts: compatibility forms (the PDF's Kangxi
    radicals, Arabic presentation forms) folded, any digits ASCII, the
    isolates and every kind of space gone."""
    text = unicodedata.normalize("NFKC", text)
    text = "".join(str(unicodedata.digit(c)) if c.isdigit() else c for c in text)
    return re.sub(r"[\s\u2066-\u2069\u200e\u200f\u202f]", "", text)


def lines_of(pdf):
    xml = subprocess.run(["pdftotext", "-bbox-layout", pdf, "-"], check=True,
                         capture_output=True, text=True).stdout
    xml = re.sub(r"<!DOCTYPE[^>]*>", "", xml)
    root = ET.fromstring(xml)
    ns = {"h": "http://www.w3.org/1999/xhtml"}
    out = []
    for line in root.iterfind(".//h:line", ns):
        words = [w.text or "" for w in line.iterfind("h:word", ns)]
        box = [float(line.get(k)) for k in ("xMin", "yMin", "xMax", "yMax")]
        out.append({"text": " ".join(words), "x": (box[0] + box[2]) / 2,
                    "y": (box[1] + box[3]) / 2, "box": box})
    return out


def local_text(instant, zone, clock):
    t = instant.astimezone(zone)
    if clock == "24":
        return t, f"{t.hour:02d}:{t.minute:02d}"
    if clock == "H":  # a 24-hour clock without a leading zero (Japanese)
        return t, f"{t.hour}:{t.minute:02d}"
    hour = t.hour % 12 or 12
    return t, f"{hour}:{t.minute:02d}{'AM' if t.hour < 12 else 'PM'}"


def main():
    p = argparse.ArgumentParser()
    p.add_argument("pdf")
    p.add_argument("--months", required=True)
    p.add_argument("--instants", required=True)
    p.add_argument("--zone", required=True)
    p.add_argument("--days", choices=["ut", "local"], required=True)
    p.add_argument("--clock", choices=["24", "H", "12"], required=True)
    p.add_argument("--year", type=int, required=True)
    p.add_argument("--eclipses")
    p.add_argument("--seen")
    p.add_argument("--place")
    a = p.parse_args()
    zone = zoneinfo.ZoneInfo(a.zone)
    problems = []
    lines = lines_of(a.pdf)

    # The months' rows, top to bottom, by their names.
    months = a.months.split(",")
    labels = sorted((l for l in lines if normal(l["text"]) in {normal(m) for m in months}),
                    key=lambda l: l["y"])
    found = [normal(l["text"]) for l in labels]
    if found != [normal(m) for m in months]:
        problems.append(f"the months' rows read {[l['text'] for l in labels]}")
        return report(problems)
    row_height = (labels[-1]["y"] - labels[0]["y"]) / 11
    rows_end = labels[-1]["y"] + row_height / 2

    def row_of(y):
        index = sum(1 for l in labels if l["y"] < y) - 1
        return index if 0 <= index < 12 and y < rows_end else None

    # Each row's days by their numbers, above the row's Moons.
    days = {}
    for l in lines:
        m = re.fullmatch(r"\D{1,3}?(\d{1,2})", normal(l["text"]))
        if not m:
            continue
        row = row_of(l["y"] + row_height / 2)
        if row is not None and l["y"] < labels[row]["y"]:
            days.setdefault(row, []).append((l["x"], int(m.group(1))))

    # The phases' times under them.
    shown = set()
    time_pattern = re.compile(r"\d{1,2}:\d{2}(AM|PM)?([+\u2212]1)?")
    for l in lines:
        text = normal(l["text"])
        if not time_pattern.fullmatch(text):
            continue
        row = row_of(l["y"])
        if row is None or l["y"] < labels[row]["y"]:
            continue
        x, day = min(days.get(row, [(0, 0)]), key=lambda d: abs(d[0] - l["x"]))
        shown.add((row + 1, day, text))

    expected = set()
    with open(a.instants) as f:
        next(f)
        for row in f:
            _, instant = row.rstrip("\n").split("\t")
            ut = datetime.datetime.strptime(instant, "%Y-%m-%dT%H:%MZ").replace(
                tzinfo=datetime.timezone.utc)
            local, text = local_text(ut, zone, a.clock)
            day = (local if a.days == "local" else ut).date()
            if day.year != a.year:
                continue
            shift = (local.date() - day).days
            if shift:
                text += "+1" if shift > 0 else "\u22121"
            expected.add((day.month, day.day, text))
    for m, d, t in sorted(expected - shown):
        problems.append(f"missing: {t} on {a.year}-{m:02d}-{d:02d}")
    for m, d, t in sorted(shown - expected):
        problems.append(f"not a phase of the year: {t} on {a.year}-{m:02d}-{d:02d}")
    if not expected:
        problems.append("no phases expected: the almanac printed none")

    # The eclipses, each named, then what the place sees.
    if a.eclipses:
        titles = {"solar_partial": "Partial solar eclipse", "solar_annular": "Annular solar eclipse",
                  "solar_total": "Total solar eclipse", "solar_hybrid": "Hybrid solar eclipse",
                  "lunar_penumbral": "Penumbral lunar eclipse",
                  "lunar_partial": "Partial lunar eclipse", "lunar_total": "Total lunar eclipse"}
        seen = {}
        with open(a.seen) as f:
            next(f)
            for row in f:
                cells = row.split("\t")
                seen[cells[1]] = cells[2]
        words = {"partial": "Partial from", "annular": "Annular from", "total": "Total from",
                 "fully": "Visible from", "partly": "Partly visible from"}
        below = [normal(l["text"]) for l in lines if l["y"] > rows_end]
        count = 0
        with open(a.eclipses) as f:
            next(f)
            for row in f:
                cells = row.split("\t")
                count += 1
                title = normal(titles[cells[0]] + ", greatest")
                at = [k for k, t in enumerate(below) if t.startswith(title)]
                if not at:
                    problems.append(f"no {titles[cells[0]]} of {cells[1]}")
                    continue
                sees = normal(words.get(seen.get(cells[1]), "Not visible from") + " " + a.place)
                if not any(t.startswith(sees) for t in below[at[0] + 1:at[0] + 4]):
                    problems.append(f"the {titles[cells[0]]} of {cells[1]}: no '{sees}' after it")
        if count == 0:
            problems.append("no eclipses expected: the almanac printed none")
    return report(problems, len(expected))


def report(problems, phases=0):
    for problem in problems:
        print(problem)
    if not problems:
        print(f"the page reads as expected: 12 months, {phases} phases")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
