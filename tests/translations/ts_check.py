#!/usr/bin/python3
"""Every translation file complete and current: lupdate over the sources into a
copy finds nothing new, unfinished, obsolete or vanished, and each
translation carries the placeholders (%1, %n) of its source.

ts_check.py LUPDATE TS_DIR SOURCE...
"""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

PLACEHOLDER = re.compile(r"%(?:\d+|n|L\d+)")
RIGHT_TO_LEFT = ("ar", "fa", "he", "ur")
# Not already inside an isolate (U+2066 ... U+2069).
BARE_LEFT_TO_RIGHT = re.compile(
    r"(?<![\d.\u2066])(?:\d+(?:\.\d+)?(?:°[\d.]*′?[\d.]*″?)?[ \u00a0]?[NSEW]\b|-\d)")


def messages(path):
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            yield name, message


def problems(path):
    found = []
    language = ET.parse(path).getroot().get("language", "")
    right_to_left = language.split("_")[0] in RIGHT_TO_LEFT
    for context, message in messages(path):
        source = message.findtext("source") or ""
        translation = message.find("translation")
        where = f"{path.name}: {context}: {source!r}"
        kind = translation.get("type") if translation is not None else "missing"
        if kind in ("unfinished", "obsolete", "vanished", "missing"):
            found.append(f"{where} is {kind}")
            continue
        forms = translation.findall("numerusform") or [translation]
        for form in forms:
            text = form.text or ""
            if not text.strip():
                found.append(f"{where} has an empty translation")
            # A placeholder may move, never go or come; "%%1" keeps its %1.
            if sorted(PLACEHOLDER.findall(source)) != sorted(PLACEHOLDER.findall(text)):
                found.append(f"{where}: placeholders differ in {text!r}")
            if right_to_left and context != "CommandLine":
                for bare in BARE_LEFT_TO_RIGHT.findall(text):
                    found.append(f"{where}: {bare!r} is not isolated in {text!r}")
            if source.count("\n") and context == "CommandLine" and "\n" not in text:
                found.append(f"{where}: its lines are joined in {text!r}")
    return found


def main():
    lupdate, ts_dir, *sources = sys.argv[1:]
    files = sorted(Path(ts_dir).glob("*.ts"))
    if not files:
        print(f"no .ts files in {ts_dir}")
        return 1
    found = []
    with tempfile.TemporaryDirectory() as work:
        for original in files:
            copy = Path(work) / original.name
            shutil.copy(original, copy)
            run = subprocess.run([lupdate, "-locations", "none", *sources, "-ts", str(copy)],
                                 capture_output=True, text=True)
            if run.returncode != 0:
                found.append(f"{original.name}: lupdate failed: {run.stderr.strip()}")
                continue
            # Strings new in the sources come back unfinished, vanished ones marked so.
            found += problems(copy)
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
