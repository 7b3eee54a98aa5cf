#!/usr/bin/env python3
"""The pages say what the programs do and lead where they say.

   docs_check.py SOURCE-DIR ALMANAC

Every sample in a fenced block of README.md and docs/*.md that starts with
"$ selenarium-almanac ..." is run with this build's almanac: each line shown
under the command must be a line of the real output (standard output, then
standard error), in the same order, a line of "…" standing for lines left
out; without one, the lines shown must follow each other. Every relative
link and picture of the Markdown files resolves to a file of the clone, and
a link's #anchor to a heading of its page; the README keeps to 150 lines and
shows at least four pictures.
"""
import os
import re
import subprocess
import sys
import tempfile

source, almanac = sys.argv[1], os.path.abspath(sys.argv[2])
failures = []


def fail(where, what):
    failures.append(f"{where}: {what}")


def pages():
    names = ["README.md", "CONTRIBUTING.md", "packaging/README-windows.md"]
    names += sorted("docs/" + n for n in os.listdir(os.path.join(source, "docs")) if n.endswith(".md"))
    return [n for n in names if os.path.exists(os.path.join(source, n))]


def slug(heading):
    # GitHub's anchors: lower case, punctuation dropped, spaces to hyphens.
    text = re.sub(r"[`*_]", "", heading.strip().lower())
    text = re.sub(r"[^\w\- ]", "", text)
    return text.replace(" ", "-")


def anchors(path):
    found, fenced = set(), False
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("```"):
                fenced = not fenced
            elif not fenced and line.startswith("#"):
                found.add(slug(line.lstrip("#")))
    return found


def fenced_blocks(path):
    block, inside = [], False
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            if line.startswith("```"):
                if inside:
                    yield start, block
                inside, block, start = not inside, [], number
            elif inside:
                block.append(line.rstrip("\n"))


def run(command, where):
    # The command as a shell reads it, with this build's almanac first on the
    # PATH; standard error after standard output, as a reader sees the lines.
    with tempfile.TemporaryDirectory() as work:
        bin_dir = os.path.join(work, "bin")
        os.mkdir(bin_dir)
        os.symlink(almanac, os.path.join(bin_dir, "selenarium-almanac"))
        env = dict(os.environ, PATH=bin_dir + os.pathsep + os.environ.get("PATH", ""), LC_ALL="C.UTF-8")
        env.pop("SOURCE_DATE_EPOCH", None)
        done = subprocess.run(["bash", "-c", command], cwd=work, env=env, capture_output=True, timeout=120)
    out = done.stdout.decode("utf-8") + done.stderr.decode("utf-8")
    return [line.rstrip("\r") for line in out.split("\n")]


def check_sample(where, command, shown):
    real = run(command, where)
    at = 0
    gap = True  # the first line shown may come anywhere
    for line in shown:
        if line.strip() == "…":
            gap = True
            continue
        if gap:
            try:
                at = real.index(line, at) + 1
            except ValueError:
                fail(where, f"'{command}' does not print: {line}")
                return
        else:
            if at >= len(real) or real[at] != line:
                fail(where, f"'{command}' prints {real[at] if at < len(real) else 'nothing more'!r} "
                            f"where the page shows {line!r}")
                return
            at += 1
        gap = False


samples = 0
for page in pages():
    path = os.path.join(source, page)
    for start, block in fenced_blocks(path):
        command, shown = None, []
        for line in block + ["$ "]:
            if line.startswith("$ "):
                if command and "selenarium-almanac" in command:
                    check_sample(f"{page}:{start}", command, shown)
                    samples += 1
                command, shown = line[2:], []
            elif command is not None:
                shown.append(line)

    text = open(path, encoding="utf-8").read()
    # Outside code: [text](target) and ![alt](target), and <img src="target">.
    prose = re.sub(r"```.*?```", "", text, flags=re.S)
    prose = re.sub(r"`[^`\n]*`", "", prose)
    targets = re.findall(r"\]\(([^)\s]+)\)", prose) + re.findall(r'<img[^>]*src="([^"]+)"', prose)
    for target in targets:
        if re.match(r"^[a-z]+:", target):
            continue
        file, _, anchor = target.partition("#")
        resolved = os.path.normpath(os.path.join(os.path.dirname(path), file)) if file else path
        if not os.path.exists(resolved):
            fail(page, f"the link {target} leads nowhere")
        elif anchor and resolved.endswith(".md") and anchor not in anchors(resolved):
            fail(page, f"the link {target}: no heading '{anchor}' in {os.path.relpath(resolved, source)}")

readme = open(os.path.join(source, "README.md"), encoding="utf-8").read()
lines = readme.count("\n")
if lines > 150:
    fail("README.md", f"{lines} lines, more than 150")
pictures = set(re.findall(r"!\[[^\]]*\]\(([^)\s]+)\)", readme))
pictures |= set(re.findall(r'<img[^>]*src="([^"]+)"', readme))
if len(pictures) < 4:
    fail("README.md", f"{len(pictures)} pictures, fewer than four")
for picture in pictures:
    file = os.path.join(source, picture)
    if os.path.isfile(file):
        with open(file, "rb") as f:
            if f.read(8) != b"\x89PNG\r\n\x1a\n":
                fail("README.md", f"{picture} is not a PNG")
if samples == 0:
    fail("docs", "no sample of the almanac was found to check")

print(f"docs_check: {samples} samples run, {len(failures)} problems")
for f in failures:
    print(f, file=sys.stderr)
sys.exit(1 if failures else 0)
