#!/usr/bin/env bash
# The program in Xfce's panel (xfce4-panel with its status tray plugin alone)
# on a private X server and a private session bus, both ways the plugin
# takes icons:
# - XEmbed (the program without the session bus): the icon is embedded in
#   the panel and its picture is the faked day's; a click shows the main window;
#   Quit in the icon's menu ends the program with status 0;
# - StatusNotifierItem (the plugin is the bus's watcher): the item is
#   registered and the panel draws its icon; a click shows the main window;
#   Quit in the panel's menu of the item ends the program with status 0.
#   xfce.sh PROGRAM PANEL_ICONS ALMANAC
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/xserver.sh"
source "$here/icon.sh"

if [ "${1:-}" != --inside ]; then
    for tool in Xvfb xfce4-panel dbus-run-session dbus-send xdotool xwininfo import compare convert; do
        command -v "$tool" >/dev/null || { echo "xfce: $tool is missing, skipped"; exit 77; }
    done
    ls /usr/lib/*/faketime/libfaketime.so.1 >/dev/null 2>&1 || { echo "xfce: libfaketime is missing, skipped"; exit 77; }
    work=$(mktemp -d)
    trap 'end_jobs ${xserver_pid:-}; wait 2>/dev/null || true; rm -rf "$work"' EXIT
    start_xserver "$work" 800x600x24 || { echo "xfce: no X server" >&2; exit 1; }
    # The bus's services (xfconfd) are started with the bus's environment:
    # the private home and settings before it.
    export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache
    export XDG_DATA_HOME=$work/data TZ=UTC LC_ALL=C.UTF-8 NO_AT_BRIDGE=1 GTK_A11Y=none
    mkdir -p "$HOME"
    dbus-run-session -- "$0" --inside "$work" "$@"
    exit
fi

work=$2 program=$3 icons=$4 almanac=$5
fail() {
    echo "xfce: $*" >&2
    for log in "$work"/*.log; do [ -s "$log" ] && { echo "--- $log" >&2; cat "$log" >&2; }; done
    exit 1
}
bus_pid() {  # bus_pid NAME: the process that owns NAME on the session bus
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.GetConnectionUnixProcessID "string:$1" 2>/dev/null | awk '/uint32/ {print $2}'
}
cleanup() {
    end_jobs ${app:-} ${panel:-}
    # xfconfd, started by the bus for the panel, leaves the bus's own process;
    # it is not our child, so its number is checked to still be xfconfd's.
    [ -n "${xfconfd:-}" ] && [ "$(cat "/proc/$xfconfd/comm" 2>/dev/null)" = xfconfd ] &&
        kill "$xfconfd" 2>/dev/null || true
    wait 2>/dev/null || true
}
trap cleanup EXIT

# One panel at the bottom with the status tray alone.
channel=$XDG_CONFIG_HOME/xfce4/xfconf/xfce-perchannel-xml
mkdir -p "$channel"
cat >"$channel/xfce4-panel.xml" <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfce4-panel" version="1.0">
  <property name="configver" type="int" value="2"/>
  <property name="panels" type="array">
    <value type="int" value="1"/>
    <property name="panel-1" type="empty">
      <property name="position" type="string" value="p=8;x=400;y=585"/>
      <property name="length" type="uint" value="100"/>
      <property name="position-locked" type="bool" value="true"/>
      <property name="size" type="uint" value="30"/>
      <property name="plugin-ids" type="array">
        <value type="int" value="1"/>
      </property>
    </property>
  </property>
  <property name="plugins" type="empty">
    <property name="plugin-1" type="string" value="systray"/>
  </property>
</channel>
EOF
xfce4-panel --disable-wm-check >"$work/panel.log" 2>&1 &
panel=$!
watcher_up() { [ -n "$(bus_pid org.kde.StatusNotifierWatcher)" ]; }
wait_until - watcher_up || fail "the status tray did not start"
xfconfd=$(bus_pid org.xfce.Xfconf)

# Windows by size and place: the panel's strip is the bottom 31 rows.
viewable() {  # viewable PID|CLASS small|large|panel
    local w list
    if [[ $1 =~ ^[0-9]+$ ]]; then list=$(xdotool search --pid "$1" 2>/dev/null || true)
    else list=$(xdotool search --classname "$1" 2>/dev/null || true); fi
    for w in $list; do
        xwininfo -id "$w" 2>/dev/null | awk -v want="$2" '
            /Absolute upper-left Y:/ {y = $4} /Width:/ {wd = $2} /Height:/ {h = $2}
            /Map State:/ {m = $3}
            END {small = wd <= 64 && h <= 64 && wd > 1
                 ok = want == "panel" ? small && y >= 560 : want == "small" ? small : wd > 64 && h > 64
                 exit !(m == "IsViewable" && ok)}' && echo "$w"
    done
    return 0
}
geometry() {  # geometry WINDOW: x y width height
    xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x = $4} /Absolute upper-left Y:/ {y = $4}
        /Width:/ {w = $2} /Height:/ {h = $2} END {print x, y, w, h}'
}
main_shown() { [ -n "$(viewable "$app" large | while read -r w; do
    [[ $(xdotool getwindowname "$w") == "The Date now is "* ]] && echo "$w"; done)" ]; }
ended() { gone "$app"; }
quit_ends() {  # quit_ends MENU-OWNER: Quit, the menu's last entry, ends the program with 0
    local menu_owner=$1
    menu_shown() { [ -n "$(viewable "$menu_owner" large | grep -v -x -f <(viewable "$app" large | head -n 1) || true)" ]; }
    xdotool click 3
    wait_until - menu_shown || fail "a right click showed no menu"
    xdotool key Up Return
    wait_until - ended || fail "Quit did not end the program"
    local status=0
    wait "$app" || status=$?
    app=
    [ "$status" -eq 0 ] || fail "Quit ended with status $status"
}

# XEmbed: the program without the bus, so without the watcher, on a set
# day: libfaketime preloaded, so that the program is our own child.
libfaketime=$(ls /usr/lib/*/faketime/libfaketime.so.1 | head -n 1)
day=2027-01-12
# libfaketime comes before a sanitized program's own runtime.
env -u DBUS_SESSION_BUS_ADDRESS FAKETIME="@$day 12:00:00" FAKETIME_DONT_FAKE_MONOTONIC=1 \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
    LD_PRELOAD="$libfaketime" "$program" --tray >"$work/xembed.log" 2>&1 &
app=$!
icon_window() { local w; w=$(viewable "$app" panel | head -n 1); [ -n "$w" ] && echo "$w"; }
icon=$(wait_until - icon_window) || fail "no icon was embedded in the panel"
main_shown && fail "--tray showed the window"
read -r ix iy iw ih < <(geometry "$icon")
wait_until - drawn_shot "$work/xembed.png" "${iw}x${ih}+${ix}+${iy}" || fail "the icon was never drawn"
read -r best bestscore < <(nearest_icon "$work/xembed.png" "$icons" "$work/ref") || fail "panel_icons failed"
expected=$(picture_of "$almanac" "$day")
[ "$best" = "$expected" ] || fail "the icon is picture $best (RMSE $bestscore), that of $day is $expected"
xdotool mousemove --sync $((ix + iw / 2)) $((iy + ih / 2)) click 1
wait_until - main_shown || fail "a click on the embedded icon did not show the window"
xdotool mousemove --sync $((ix + iw / 2)) $((iy + ih / 2))
quit_ends "$app"

# StatusNotifierItem: the panel draws the item's icon in the plugin's box.
"$program" --tray >"$work/sni.log" 2>&1 &
app=$!
registered() {
    dbus-send --session --print-reply --dest=org.kde.StatusNotifierWatcher /StatusNotifierWatcher \
        org.freedesktop.DBus.Properties.Get string:org.kde.StatusNotifierWatcher \
        string:RegisteredStatusNotifierItems 2>/dev/null | grep -q string
}
wait_until - registered || fail "the item did not register with the panel's watcher"
[ -z "$(viewable "$app" small)" ] || fail "an XEmbed icon beside the item"
box=$(viewable wrapper-2.0 panel | head -n 1)
[ -n "$box" ] || fail "no status tray in the panel"
read -r bx by bw bh < <(geometry "$box")
drawn() {
    import -window root -crop "${bw}x${bh}+${bx}+${by}" +repage "$work/sni.png"
    [ "$(convert "$work/sni.png" -format '%k' info:)" -gt 8 ]
}
wait_until - drawn || fail "the panel drew no icon for the item"
[ -n "${SELENARIUM_KEEP_SHOTS:-}" ] && cp "$work/xembed.png" "$work/sni.png" "$SELENARIUM_KEEP_SHOTS/"
xdotool mousemove --sync $((bx + bw / 2)) $((by + bh / 2)) click 1
wait_until - main_shown || fail "a click on the item did not show the window"
xdotool mousemove --sync $((bx + bw / 2)) $((by + bh / 2))
quit_ends wrapper-2.0
echo "xfce: passed"
