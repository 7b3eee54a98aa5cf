#!/usr/bin/python3
"""The program against desktop services of our own on a private session bus.

  bus_check.py sni PROGRAM ALMANAC PANEL_ICONS WORK
    A StatusNotifierWatcher that comes only after --tray has given up waiting
    for one and shown the window records the item's registration and reads
    its title, tooltip and icon; the item's menu lists the next phases and
    its Quit ends the program with status 0.
  bus_check.py notify PROGRAM ROOT WORK
    A notification server records Notify calls: the program, a minute
    before a Full Moon, tells it at its instant, naming the icon and the
    desktop entry that the installed tree ROOT has; a reminder missed while the
    program was not running is shown on the next start if less than twelve
    hours late, and never twice; an eclipse seen from the stored place is
    told at its first contact there.

The program runs under faketime on the X server of DISPLAY, its home in WORK.
Every process started here is ended here, on failure too.
"""
import glob
import os
import signal
import subprocess
import sys
import time

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

DBusGMainLoop(set_as_default=True)
bus = dbus.SessionBus()
loop = GLib.MainContext.default()
WAIT = float(os.environ.get("SELENARIUM_WAIT", "60"))
LIBFAKETIME = next(iter(sorted(glob.glob("/usr/lib/*/faketime/libfaketime.so.1"))), None)
if LIBFAKETIME is None:
    print("bus_check: libfaketime is missing, skipped")
    sys.exit(77)
failures = []
running = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print(f"bus_check: FAILED: {what}", file=sys.stderr)
    return ok


def pump(until, limit=WAIT):
    """Runs the bus until `until()` holds or `limit` seconds pass; its last value."""
    end = time.monotonic() + limit
    while True:
        value = until()
        if value or time.monotonic() > end:
            return value
        loop.iteration(False)
        time.sleep(0.02)


def start(program, home, clock, *args):
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=f"{home}/config", TZ="UTC",
               LC_ALL="C.UTF-8", FAKETIME_DONT_FAKE_MONOTONIC="1",
               XDG_RUNTIME_DIR=f"{home}/runtime")
    env["ASAN_OPTIONS"] = ":".join(filter(None, [env.get("ASAN_OPTIONS"),
                                                 "verify_asan_link_order=0"]))
    os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700, exist_ok=True)
    log = open(f"{home}/app-{len(running)}.log", "w")
    # libfaketime preloaded, never the faketime wrapper: a wrapper that is
    # killed leaves its semaphore, named after its process id, behind, and a
    # later wrapper given that id cannot start.
    env["FAKETIME"] = f"@{clock}"
    env["LD_PRELOAD"] = ":".join(filter(None, [LIBFAKETIME, os.environ.get("LD_PRELOAD")]))
    p = subprocess.Popen([program, *args], env=env, stdout=log, stderr=subprocess.STDOUT,
                         start_new_session=True)
    running.append(p)
    return p


def stop(p):
    """Ends `p` and whatever it started."""
    if p.poll() is None:
        try:
            os.killpg(p.pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
        try:
            p.wait(10)
        except subprocess.TimeoutExpired:
            os.killpg(p.pid, signal.SIGKILL)
            p.wait()


def stop_first(p, work):
    """Ends the first start and waits until its bus name is free, so that the
    next wait for a first is not fooled by it."""
    stop(p)
    check(pump(lambda: not bus.name_has_owner("org.selenarium.Selenarium")), "the name outlived the first")


def ended(p):
    return p.poll() is not None


# --- the StatusNotifierItem path ------------------------------------------

class Watcher(dbus.service.Object):
    IFACE = "org.kde.StatusNotifierWatcher"

    def __init__(self):
        self.items = []
        name = dbus.service.BusName(self.IFACE, bus)
        super().__init__(name, "/StatusNotifierWatcher")

    @dbus.service.method(IFACE, in_signature="s", sender_keyword="sender")
    def RegisterStatusNotifierItem(self, service, sender=None):
        path = "/StatusNotifierItem"
        if service.startswith("/"):
            service, path = sender, service
        self.items.append((str(service), path))
        self.StatusNotifierItemRegistered(f"{service}{path}")

    @dbus.service.method(IFACE, in_signature="s")
    def RegisterStatusNotifierHost(self, service):
        pass

    @dbus.service.signal(IFACE, signature="s")
    def StatusNotifierItemRegistered(self, item):
        pass

    # Qt reads the properties only where the introspection lists them.
    @dbus.service.method(dbus.INTROSPECTABLE_IFACE, out_signature="s")
    def Introspect(self):
        return f"""<node><interface name="{self.IFACE}">
  <method name="RegisterStatusNotifierItem"><arg name="service" type="s" direction="in"/></method>
  <method name="RegisterStatusNotifierHost"><arg name="service" type="s" direction="in"/></method>
  <signal name="StatusNotifierItemRegistered"><arg type="s"/></signal>
  <property name="RegisteredStatusNotifierItems" type="as" access="read"/>
  <property name="IsStatusNotifierHostRegistered" type="b" access="read"/>
  <property name="ProtocolVersion" type="i" access="read"/>
</interface>
<interface name="org.freedesktop.DBus.Properties">
  <method name="Get"><arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="v" direction="out"/></method>
  <method name="GetAll"><arg type="s" direction="in"/><arg type="a{{sv}}" direction="out"/></method>
</interface></node>"""

    @dbus.service.method(dbus.PROPERTIES_IFACE, in_signature="ss", out_signature="v")
    def Get(self, interface, prop):
        return self.GetAll(interface)[prop]

    @dbus.service.method(dbus.PROPERTIES_IFACE, in_signature="s", out_signature="a{sv}")
    def GetAll(self, interface):
        return {"RegisteredStatusNotifierItems": dbus.Array([f"{s}{p}" for s, p in self.items],
                                                            signature="s"),
                "IsStatusNotifierHostRegistered": dbus.Boolean(True),
                "ProtocolVersion": dbus.Int32(0)}


def argb_png(width, height, data, path, work):
    """An IconPixmap (ARGB32, network order) as a PNG over black."""
    raw = bytearray(data)
    rgba = bytearray(len(raw))
    rgba[0::4], rgba[1::4], rgba[2::4], rgba[3::4] = raw[1::4], raw[2::4], raw[3::4], raw[0::4]
    with open(f"{work}/icon.rgba", "wb") as f:
        f.write(rgba)
    subprocess.run(["convert", "-size", f"{width}x{height}", "-depth", "8", f"rgba:{work}/icon.rgba",
                    "-background", "black", "-flatten", path], check=True)


def nearest_picture(shot, refs):
    best = None
    for n in range(1, 29):
        out = subprocess.run(["compare", "-metric", "RMSE", shot, f"{refs}/icon{n:02d}.png", "null:"],
                             capture_output=True, text=True)
        score = float(out.stderr.split()[0])
        if best is None or score < best[1]:
            best = (n, score)
    return best


def menu_labels(layout):
    _, props, children = layout
    out = [(int(layout[0]), str(props.get("label", "")), bool(props.get("enabled", True)),
            bool(props.get("visible", True)))]
    for child in children:
        out += menu_labels(child)
    return out


def log_of(p, work):
    with open(f"{work}/app-{running.index(p)}.log") as f:
        return f.read()


def sni(program, almanac, icons, work):
    app = start(program, work, "2026-12-21 12:00:00", "--tray")
    check(pump(lambda: "no system tray" in log_of(app, work) or ended(app))
          and not ended(app), "--tray without a watcher did not show the window")
    watcher = Watcher()
    check(pump(lambda: watcher.items or ended(app)) and watcher.items,
          "the item registered with a watcher that came later")
    if failures:
        return app
    check(len(watcher.items) == 1, f"one item registered: {watcher.items}")
    service, path = watcher.items[0]
    item = bus.get_object(service, path)
    props = item.GetAll("org.kde.StatusNotifierItem", dbus_interface=dbus.PROPERTIES_IFACE)
    tip = props["ToolTip"]
    expected = "Waxing Gibbous, 90% lit · Full Moon Thursday 01:28"
    check(expected in (str(tip[2]), str(tip[3])), f"tooltip {tip[2]!r} / {tip[3]!r}, not {expected!r}")
    check(str(props.get("Title", "")) == "Selenarium", f"title {props.get('Title')!r}")
    pixmaps = sorted(((int(w), int(h), bytes(d)) for w, h, d in props["IconPixmap"]),
                     key=lambda p: abs(p[0] - 22))
    check(pixmaps, "the item has icon pixmaps")
    sizes = sorted(w for w, _, _ in pixmaps)
    check(22 in sizes and 44 in sizes, f"icon sizes {sizes} lack 22 or 44 (the panel's, at 1x and 2x)")
    days = subprocess.run([almanac, "--days", "2026-12"], check=True, capture_output=True,
                          text=True).stdout.splitlines()
    today = next(int(r.split("\t")[7]) for r in days if r.startswith("2026-12-21\t"))
    for w, h, data in pixmaps:
        if w not in (22, 44):
            continue
        os.makedirs(f"{work}/ref{w}", exist_ok=True)
        subprocess.run([icons, f"{work}/ref{w}", str(w), "#000000", "-platform", "offscreen"],
                       check=True)
        argb_png(w, h, data, f"{work}/sni{w}.png", work)
        n, score = nearest_picture(f"{work}/sni{w}.png", f"{work}/ref{w}")
        check(n == today and score < 2000, f"the {w}px icon is picture {n} (RMSE {score}), "
                                           f"today's is {today}")
        if os.environ.get("SELENARIUM_KEEP_SHOTS"):
            subprocess.run(["cp", f"{work}/sni{w}.png", os.environ["SELENARIUM_KEEP_SHOTS"]])
    # The menu: the next four phases, then Quit, which ends the program.
    menu = bus.get_object(service, str(props["Menu"]))
    _, layout = menu.GetLayout(0, -1, dbus.Array([], signature="s"),
                               dbus_interface="com.canonical.dbusmenu")
    labels = menu_labels(layout)
    shown = [label for _, label, _, visible in labels if label and visible]
    check(shown[0] == "Show Selenarium" and shown[-3:] == ["Reminders…", "About", "Quit"],
          f"menu {shown}")
    phases = [label for label in shown if ": " in label]
    check(len(phases) == 4 and phases[0].startswith("Full Moon: Thursday")
          and phases[1].startswith("Last Quarter: ") and phases[2].startswith("New Moon: ")
          and phases[3].startswith("First Quarter: "), f"the next phases {phases}")
    # A second start shows the hidden window, and ends with 0 once it is shown.
    check(second_start(program, work, "2026-12-21 12:00:05") == 0, "a second start failed")

    def shown_window():
        return subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(app.pid)],
                              capture_output=True, text=True).stdout.split()
    check(pump(shown_window), "the second start did not show the window")
    quit_id = next(i for i, label, _, _ in labels if label == "Quit")
    menu.Event(quit_id, "clicked", dbus.Int32(0, variant_level=1), dbus.UInt32(0),
               dbus_interface="com.canonical.dbusmenu")
    check(pump(lambda: ended(app)), "Quit in the item's menu ended the program")
    check(app.poll() == 0, f"exit status {app.poll()}")
    return app


# --- reminders -------------------------------------------------------------

class Notifications(dbus.service.Object):
    IFACE = "org.freedesktop.Notifications"

    def __init__(self):
        self.calls = []
        name = dbus.service.BusName(self.IFACE, bus)
        super().__init__(name, "/org/freedesktop/Notifications")

    @dbus.service.method(IFACE, in_signature="susssasa{sv}i", out_signature="u")
    def Notify(self, app, replaces, icon, summary, body, actions, hints, timeout):
        self.calls.append({"app": str(app), "icon": str(icon), "summary": str(summary),
                           "body": str(body), "hints": {str(k): v for k, v in hints.items()},
                           "at": time.monotonic()})
        return dbus.UInt32(len(self.calls))

    @dbus.service.method(IFACE, out_signature="as")
    def GetCapabilities(self):
        return ["body"]

    @dbus.service.method(IFACE, out_signature="ssss")
    def GetServerInformation(self):
        return ("bus_check", "selenarium", "1", "1.2")

    @dbus.service.method(IFACE, in_signature="u")
    def CloseNotification(self, _):
        pass


def store(work, shown_up_to, choice="fullMoon", place=""):
    os.makedirs(f"{work}/config/Selenarium", exist_ok=True)
    with open(f"{work}/config/Selenarium/Selenarium.conf", "w") as f:
        f.write(f"[reminders]\n{choice}=true\nwhen=\"instant\"\n"
                f"shownUpTo=\"{shown_up_to}\"\n{place}")


def stored(work):
    try:
        with open(f"{work}/config/Selenarium/Selenarium.conf") as f:
            return f.read()
    except OSError:
        return ""


def second_start(program, work, clock):
    """A second start: ended with 0 once the first has read its wish, so the
    first has run every check it had queued before it."""
    # The first owns its name on the bus once it is up: only then is this
    # start the second.
    check(pump(lambda: bus.name_has_owner("org.selenarium.Selenarium")), "the first took no bus name")
    p = start(program, work, clock)
    pump(lambda: ended(p))
    stop(p)
    return p.returncode


def notify(program, root, work):
    server = Notifications()
    full = "Full Moon: Thursday"
    # A minute before the Full Moon of 24 December 2026, 01:28 UT.
    store(work, "2026-12-24T00:00Z")
    launched = time.monotonic()
    app = start(program, work, "2026-12-24 01:27:00")
    check(pump(lambda: server.calls or ended(app), 120) and server.calls,
          "no reminder at the Full Moon's instant")
    if server.calls:
        call = server.calls[0]
        check(call["at"] - launched >= 55, "the reminder came before the instant")
        check(call["summary"] == "Full Moon", f"summary {call['summary']!r}")
        check(call["body"].startswith(full) and "01:28" in call["body"], f"body {call['body']!r}")
        check(call["app"] == "Selenarium", f"app name {call['app']!r}")
        check(call["icon"] == "org.selenarium.Selenarium", f"icon {call['icon']!r}")
        # What a server looks up: the icon in the theme, the entry that names it.
        icons = glob.glob(f"{root}/usr/share/icons/hicolor/*/apps/{call['icon']}.png")
        check(len(icons) >= 2, f"the installed tree's icons named {call['icon']!r}: {icons}")
        entry = f"{root}/usr/share/applications/{call['hints'].get('desktop-entry')}.desktop"
        check(os.path.exists(entry) and f"\nIcon={call['icon']}\n" in open(entry).read(),
              f"the installed entry {entry} does not name the icon {call['icon']!r}")
        check(not any(k.startswith("sound") for k in call["hints"]), f"hints {call['hints']}")
    check(pump(lambda: "2026-12-24T01:28Z" in stored(work)), "what was shown is not kept")
    check(second_start(program, work, "2026-12-24 01:29:00") == 0, "a second start failed")
    check(len(server.calls) == 1, f"{len(server.calls)} reminders, not one")
    stop_first(app, work)

    # Missed: the program started three hours after the reminder's time.
    server.calls.clear()
    store(work, "2026-12-24T00:00Z")
    app = start(program, work, "2026-12-24 04:28:00")
    check(pump(lambda: server.calls or ended(app)) and server.calls, "the missed reminder was not shown")
    check(pump(lambda: "2026-12-24T01:28Z" in stored(work)), "the missed reminder shown is not kept")
    check(second_start(program, work, "2026-12-24 04:29:00") == 0, "a second start failed")
    check(len(server.calls) == 1, f"{len(server.calls)} missed reminders, not one")
    stop_first(app, work)
    # Started again: not shown twice.
    server.calls.clear()
    app = start(program, work, "2026-12-24 04:31:00")
    check(second_start(program, work, "2026-12-24 04:32:00") == 0, "a second start failed")
    check(not server.calls, f"shown again: {server.calls}")
    stop_first(app, work)
    # Twelve hours late: not shown.
    store(work, "2026-12-24T00:00Z")
    app = start(program, work, "2026-12-24 13:28:00")
    check(second_start(program, work, "2026-12-24 13:29:00") == 0, "a second start failed")
    check(not server.calls, f"shown twelve hours late: {server.calls}")
    stop_first(app, work)

    # An eclipse seen from the window's place, told at its first contact
    # there (08:44 UT), hours before its Full Moon.
    server.calls.clear()
    store(work, "2026-03-03T08:00Z", "eclipses",
          "[place]\nname=\"Los Angeles\"\nlatitude=34.05\nlongitude=-118.24\n")
    launched = time.monotonic()
    app = start(program, work, "2026-03-03 08:43:50")
    check(pump(lambda: server.calls or ended(app), 120) and server.calls,
          "no reminder at the eclipse's first contact")
    if server.calls:
        call = server.calls[0]
        check(call["at"] - launched >= 8, "the eclipse's reminder came before its time")
        check(call["summary"] == "Total lunar eclipse", f"summary {call['summary']!r}")
        check(call["body"].startswith("Full Moon: Tuesday") and "Visible from \u2068Los Angeles\u2069" in call["body"],
              f"body {call['body']!r}")
    check(second_start(program, work, "2026-03-03 08:45:00") == 0, "a second start failed")
    check(len(server.calls) == 1, f"{len(server.calls)} eclipse reminders, not one")
    stop_first(app, work)
    return app


def main():
    mode = sys.argv[1]
    try:
        if mode == "sni":
            sni(*sys.argv[2:6])
        else:
            notify(*sys.argv[2:5])
    finally:
        for p in running:
            stop(p)
    if failures:
        for p in range(len(running)):
            path = f"{sys.argv[-1]}/app-{p}.log"
            if os.path.exists(path) and os.path.getsize(path):
                print(f"--- {path}\n{open(path).read()}", file=sys.stderr)
        sys.exit(1)
    print(f"bus_check {mode}: passed")


main()
