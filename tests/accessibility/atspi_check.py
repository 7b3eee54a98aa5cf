"""Reads the running program through AT-SPI: the names, roles, values and
descriptions of the main window, the About box, and what changes when the
keyboard steps the month. Run by atspi_check.sh inside a D-Bus session, on
a clock that starts at TODAY (the program runs under faketime)."""
import datetime
import glob
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

program, almanac, work = sys.argv[1:4]
TODAY = datetime.date(2024, 12, 15)   # December: Up in the month box crosses the year
failures = []
focus_sources = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("atspi: FAIL", what, file=sys.stderr)


class Missing(Exception):
    """An element the rest of the check needs is not there."""


def need(acc, what):
    """`acc`, or the end of the run with a message naming what is missing."""
    if acc is None:
        raise Missing(what)
    return acc


# As the shell tests' waits: generous, so that a loaded machine waits longer
# rather than fails, and SELENARIUM_WAIT raises every one of them.
WAIT = float(os.environ.get("SELENARIUM_WAIT", "60"))


def wait_for(predicate, seconds=WAIT):
    deadline = time.monotonic() + max(seconds, WAIT)
    while time.monotonic() < deadline:
        try:
            value = predicate()
        except GLib.Error:   # a bus call that a busy registry did not answer in time
            value = None
        if value:
            return value
        time.sleep(0.05)
    return None


def descendants(acc):
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def by_name(root, name, role=None):
    for acc in descendants(root):
        if acc.name == name and (role is None or acc.getRole() == role):
            return acc
    return None


def box(root, name):
    """A text box: an entry, or read-only text."""
    return by_name(root, name, pyatspi.ROLE_ENTRY) or by_name(root, name, pyatspi.ROLE_TEXT)


def text_of(acc):
    t = acc.queryText()
    return t.getText(0, t.characterCount)


def do_action(acc, name):
    """Runs the action of that name (Qt gives them capitalised); False if none."""
    action = acc.queryAction()
    names = [action.getName(i).lower() for i in range(action.nActions)]
    if name not in names:
        return False
    action.doAction(names.index(name))
    return True


def key(*keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], check=True)


def refocus(acc):
    """A click on `acc`, for the focus that a closed dialog leaves nowhere
    without a window manager."""
    extents = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(extents.x + extents.width // 2),
                    str(extents.y + extents.height // 2), "click", "1"], check=True)


def focused(root):
    return next((a for a in descendants(root) if a.getState().contains(pyatspi.STATE_FOCUSED)),
                None)


def shown_popup():
    """The menu open now: Qt lists no popup among the program's windows, so
    it is found, as a screen reader finds it, by the focus on its first
    entry, which Down gives it."""
    key("Down")
    item = wait_heard(lambda a: a.getRole() in (pyatspi.ROLE_MENU_ITEM,
                                                pyatspi.ROLE_CHECK_MENU_ITEM), 5)
    return item.parent if item is not None else None


def wait_heard(predicate, seconds):
    """The first source of a focus event since the last call that `predicate` takes."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + max(seconds, WAIT)
    while time.monotonic() < deadline:
        while focus_sources:
            source = focus_sources.pop(0)
            try:
                if predicate(source):
                    return source
            except GLib.Error:
                pass
        context.iteration(False) or time.sleep(0.02)
    return None


def entries(menu):
    return [a for a in descendants(menu) if a.getRole() in
            (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM, pyatspi.ROLE_RADIO_MENU_ITEM)]


def window_named(name):
    return next((w for w in app if w is not None and w.name == name and
                 w.getState().contains(pyatspi.STATE_SHOWING)), None)


def full_date(d):
    return f"{d:%A}, {d.day} {d:%B} {d.year}"


def phases(year, month):
    out = subprocess.run([almanac, f"{year}-{month:02d}"], check=True, capture_output=True,
                         text=True).stdout.splitlines()
    return out[1].split("\t")[1:]


# The clock starts at TODAY noon: libfaketime preloaded, never the faketime
# wrapper, whose semaphore named after its process id is left behind when it
# is killed and makes a later wrapper with that id fail to start.
libfaketime = next(iter(sorted(glob.glob("/usr/lib/*/faketime/libfaketime.so.1"))), None)
if libfaketime is None:
    print("atspi: libfaketime is missing, skipped")
    sys.exit(77)
# Berlin's zone has a place: the days' tips and the picture's tell rises and sets there.
env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", FAKETIME_DONT_FAKE_MONOTONIC="1",
           TZ="Europe/Berlin", XDG_CONFIG_HOME=f"{work}/config",
           FAKETIME=f"@{TODAY:%Y-%m-%d} 12:00:00",
           LD_PRELOAD=":".join(filter(None, [libfaketime, os.environ.get("LD_PRELOAD")])))
# faketime's library is preloaded ahead of a sanitized build's runtime.
env["ASAN_OPTIONS"] = ":".join(filter(None, [env.get("ASAN_OPTIONS"), "verify_asan_link_order=0"]))
today = TODAY
app_process = subprocess.Popen([program], env=env, stdout=open(f"{work}/app.log", "w"),
                               stderr=subprocess.STDOUT)


try:
    def find_app():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == app_process.pid:
                return app
        return None

    app = need(wait_for(find_app), "the program on the accessibility bus")
    frame = need(wait_for(lambda: next((w for w in app if w is not None and
                                        w.getRole() == pyatspi.ROLE_FRAME), None)),
                 "the main window as a frame")
    check(frame.name == "Selenarium", f"frame name {frame.name!r}")
    # The first activation fills the boxes.
    month = need(wait_for(lambda: box(frame, "Month")), "a text box named Month")
    wait_for(lambda: text_of(month) != "Monthedit")
    check(text_of(month) == f"{today:%B}", f"Month reads {text_of(month)!r}")
    year = need(box(frame, "Year"), "a text box named Year")
    check(text_of(year) == str(today.year), f"Year reads {text_of(year)!r}")
    expected = phases(today.year, today.month)
    for name, value in zip(["New Moon", "First Quarter", "Full Moon", "Last Quarter"], expected):
        phase = box(frame, name)
        check(phase is not None and text_of(phase) == value,
              f"{name} reads {text_of(phase) if phase else None!r}, the almanac {value!r}")
        # Its description, computed when asked for, is its tooltip: the instants.
        described = phase.description if phase else ""
        check(described.startswith(name) and described.endswith(" UT)"),
              f"{name} is described by its instants: {described!r}")

    spinner = need(by_name(frame, "Change month", pyatspi.ROLE_SPIN_BUTTON),
                   "a spin button named Change month")
    check(int(spinner.queryValue().currentValue) == today.month, "the month spinner's value")

    readout = next((a for a in descendants(frame) if a.getRole() == pyatspi.ROLE_LABEL
                    and a.name.startswith("Moon Phase = ")), None)
    check(readout is not None, "the readout line is a label named by its text")

    grid = need(by_name(frame, "Calendar", pyatspi.ROLE_TABLE), "a table named Calendar")
    check(grid.description == full_date(today), f"grid description {grid.description!r}")
    table = grid.queryTable()
    check((table.nRows, table.nColumns) == (6, 7), f"table of {table.nRows} x {table.nColumns}")
    selected = [a for a in descendants(grid)
                if a.getState().contains(pyatspi.STATE_SELECTED)]
    check(len(selected) == 1 and selected[0].name == full_date(today),
          f"selected cells {[a.name for a in selected]}")
    if selected and readout is not None:
        check(selected[0].description.endswith(readout.name), "the selected day carries the readout")

    # The grid has the focus: an arrow key moves the day, and the focus
    # event names the new day.
    heard = []
    pyatspi.Registry.registerEventListener(
        lambda e: heard.append(e.source.name) if e.detail1 else None,
        "object:state-changed:focused")
    pyatspi.Registry.registerEventListener(
        lambda e: focus_sources.append(e.source) if e.detail1 else None,
        "object:state-changed:focused")
    step = -1 if today.day > 1 else 1
    subprocess.run(["xdotool", "key", "--clearmodifiers", "Left" if step < 0 else "Right"],
                   check=True)
    moved = today + datetime.timedelta(days=step)
    # Events arrive while the loop runs: until the day's, or until the wait's
    # deadline on a machine too busy to deliver it sooner.
    context = GLib.MainContext.default()
    deadline = time.monotonic() + WAIT
    while full_date(moved) not in heard and time.monotonic() < deadline:
        context.iteration(False) or time.sleep(0.02)
    check(full_date(moved) in heard, f"focus events named {heard}, not {full_date(moved)!r}")
    check(wait_for(lambda: grid.description == full_date(moved), 3) is not None,
          "the grid's description follows the selection")

    # The focused day is told what its tooltip shows: its moonrise and
    # moonset at the place, then its readout.
    day_cell = wait_for(lambda: next((a for a in descendants(grid) if a.name == full_date(moved)
                                      and a.getState().contains(pyatspi.STATE_SELECTED)), None), 3)
    told = day_cell.description if day_cell else ""
    check(("moonrise" in told.lower() or "moonset" in told.lower()) and "Berlin" in told
          and told.endswith(readout.name if readout else "\0"),
          f"the focused day is described by its tip and readout: {told!r}")

    # What is not shown is not in the tree: no picture store, no bare frames.
    names = [a.name for a in descendants(frame)]
    check(not any(n.startswith("Moon picture") for n in names), "the hidden pictures are left out")
    check(not any(a.getRole() in (pyatspi.ROLE_PANEL, pyatspi.ROLE_FILLER) and not a.name
                  for a in descendants(frame)), "no unnamed frames in the tree")
    picture = need(by_name(frame, "Moon", pyatspi.ROLE_IMAGE), "an image named Moon")
    check(picture.description.startswith("The Moon from \u2068Berlin\u2069 now: ") and
          picture.description.endswith("the place, the views, the panel and reminders"),
          f"the picture is described by its live tip: {picture.description!r}")

    # Shift+F1 shows the focused control's tooltip.
    key("shift+F1")
    check(wait_for(lambda: next((w for w in app if w is not None and
                                 w.getRole() == pyatspi.ROLE_TOOL_TIP and
                                 w.getState().contains(pyatspi.STATE_SHOWING)), None), 5)
          is not None, "Shift+F1 shows the day's tooltip")
    key("Escape")

    # The window's menu from any control: Shift+F10 on the grid.
    key("shift+F10")
    menu = shown_popup()
    labels = [a.name for a in entries(menu)] if menu else []
    for wanted in ["Southern hemisphere view", "As seen from \u2068Berlin\u2069", "Location…",
                   "Keep in the panel", "Start with the desktop", "Reminders…"]:
        check(wanted in labels, f"the window's menu from the grid holds {wanted!r}: {labels}")
    if menu:
        # The arrows reach the entry that is off, and the reason after it.
        for _ in range(labels.index("Keep in the panel") if "Keep in the panel" in labels else 0):
            key("Down")
        keep = wait_heard(lambda a: a.name == "Keep in the panel", 3)
        check(keep is not None, "the arrows stop on Keep in the panel, which is off here")
        check(keep is not None and keep.description == "(this desktop shows no tray icons)",
              f"Keep in the panel tells why it is off: {getattr(keep, 'description', None)!r}")
    key("Escape")

    # In the month box's menu, after its own entries, the window's: each told
    # as an entry of the menu that shows it, though the window's menu has them too.
    refocus(month)
    key("shift+F10")
    southern = None
    for _ in range(8):
        key("Down")
        item = wait_heard(lambda a: a.getRole() == pyatspi.ROLE_MENU_ITEM, 5)
        if item is not None and item.name == "Southern hemisphere view":
            southern = item
            break
    check(southern is not None, "the arrows reach the window's entries in the month box's menu")
    if southern is not None:
        states = southern.getState()
        check(states.contains(pyatspi.STATE_SHOWING) and states.contains(pyatspi.STATE_FOCUSED),
              "the window's entry in the month box's menu is told as shown and focused")
        check(southern.parent is not None and "Select All" in [a.name.split("\t")[0]
                                                              for a in entries(southern.parent)],
              "its menu is the month box's")
    key("Escape")
    refocus(grid)

    # Tab reaches the picture after About, and Menu opens the same menu there.
    for _ in range(9):
        key("Tab")
    check(wait_for(lambda: picture.getState().contains(pyatspi.STATE_FOCUSED), 3) is not None,
          f"nine Tabs from the grid reach the picture, not {getattr(focused(frame), 'name', None)!r}")
    key("Menu")
    check(shown_popup() is not None, "the Menu key opens the picture's menu")
    # Its mnemonics: R for the Reminders dialog, where the hours' button has its text,
    # which names the spin box.
    key("r")
    reminders = wait_for(lambda: window_named("Reminders"), 5)
    check(reminders is not None, "R in the menu opens the Reminders dialog")
    if reminders is not None:
        check(by_name(reminders, "Earlier, by", pyatspi.ROLE_RADIO_BUTTON) is not None,
              "the hours' radio button is named")
        check(by_name(reminders, "Earlier, by", pyatspi.ROLE_SPIN_BUTTON) is not None,
              "its spin box is named by it")
        key("Escape")
        wait_for(lambda: window_named("Reminders") is None, 5)

    # L for Location…. Without a window manager a closed dialog leaves no
    # window focused: a click on the picture gives the focus back.
    refocus(picture)
    key("shift+F10")
    shown_popup()
    key("l")
    location = wait_for(lambda: window_named("Location"), 5)
    check(location is not None, "L in the menu opens the Location dialog")
    if location is not None:
        latitude = need(box(location, "Latitude:"), "a field named Latitude:")

        def height(acc):
            return acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).height

        field_height, dialog_height = height(latitude), height(location)
        key("alt+a", "ctrl+a")
        subprocess.run(["xdotool", "type", "abc"], check=True)
        key("Return")
        check(wait_for(lambda: "is not a latitude" in latitude.description, 5) is not None,
              f"the error is the field's description: {latitude.description!r}")
        check(latitude.getState().contains(pyatspi.STATE_FOCUSED), "the field keeps the focus")
        # The dialog grows to hold the error line; the fields keep their height.
        check(wait_for(lambda: height(location) > dialog_height, 5) is not None,
              f"the dialog grows under the error from {dialog_height} px")
        check(height(latitude) == field_height,
              f"the field keeps its height under the error: {height(latitude)}, not {field_height}")
        key("Escape")
        check(wait_for(lambda: window_named("Location") is None, 5) is not None,
              "Escape closes the Location dialog")

    # Alt and a caption's letter: the year box takes the focus.
    refocus(picture)
    key("alt+y")
    check(wait_for(lambda: year.getState().contains(pyatspi.STATE_FOCUSED), 3) is not None,
          "Alt+Y moves to the year box")
    key("alt+m")
    check(wait_for(lambda: month.getState().contains(pyatspi.STATE_FOCUSED), 3) is not None,
          "Alt+M moves to the month box")

    # Up in the month box steps the month, as the spinner's arrow does. The
    # box is clicked where the bus says it is.
    extents = month.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(extents.x + extents.width // 2),
                    str(extents.y + extents.height // 2), "click", "1", "key", "Up"], check=True)
    after = datetime.date(today.year + (today.month == 12), today.month % 12 + 1, 1)
    check(wait_for(lambda: text_of(month) == f"{after:%B}", 3) is not None,
          f"after Up the month box reads {text_of(month)!r}")
    check(wait_for(lambda: int(spinner.queryValue().currentValue) == after.month, 3) is not None,
          "after Up the spinner's value")

    # The spinner's own action steps it back.
    stepped = do_action(spinner, "decrease")
    check(stepped, "the spinner has a decrease action")
    if stepped:
        check(wait_for(lambda: text_of(month) == f"{today:%B}", 3) is not None,
              "the decrease action steps the month back")

    # The About box, opened through its button's action.
    about = need(by_name(frame, "About", pyatspi.ROLE_PUSH_BUTTON), "a button named About")
    check(do_action(about, "press"), "the About button can be pressed")
    dialog = wait_for(lambda: next((w for w in app if w is not None and
                                    w.getRole() == pyatspi.ROLE_DIALOG), None), 5)
    check(dialog is not None and dialog.name == "About Selenarium", "the About box is a dialog")
    if dialog is not None:
        check("Version" in dialog.description, f"dialog description {dialog.description!r}")
        memo = box(dialog, "How the calendar works")
        check(memo is not None and text_of(memo).startswith("This calendar will show years"),
              "the About text is readable")
        ok = need(by_name(dialog, "OK", pyatspi.ROLE_PUSH_BUTTON), "a button named OK")
        check(do_action(ok, "press"), "OK can be pressed")
        check(wait_for(lambda: not any(w is not None and w.getRole() == pyatspi.ROLE_DIALOG
                                       and w.getState().contains(pyatspi.STATE_SHOWING)
                                       for w in app), 5) is not None, "OK closes the About box")
except Missing as missing:
    failures.append(f"missing: {missing}")
    print(f"atspi: FAIL missing: {missing}; the checks that need it cannot run", file=sys.stderr)
finally:
    app_process.terminate()
    try:
        app_process.wait(10)
    except subprocess.TimeoutExpired:
        app_process.kill()
        app_process.wait()

if failures:
    sys.exit(f"atspi: {len(failures)} checks failed")
print("atspi: passed")
