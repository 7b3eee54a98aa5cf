# What the smoke tests see of the window on the X server. Sourced; the caller
# sets window, then measure_client_area sets geometry, width and height, and
# the caller left and top, the client area's place on the screen.

# Fails unless the window's client area comes to have the designed size (a
# window may be mapped before its last resize, as under wine).
measure_client_area() {
    local design_width design_height
    read -r _ _ _ design_width design_height < <("$LAYOUT" | grep '^client ')
    _designed() {
        geometry=$(xwininfo -id "$window")
        width=$(awk '/Width:/ {print $2}' <<<"$geometry")
        height=$(awk '/Height:/ {print $2}' <<<"$geometry")
        [ "$width" = "$design_width" ] && [ "$height" = "$design_height" ]
    }
    wait_until - _designed || fail "client area is ${width}x$height, not ${design_width}x$design_height"
}

title() { xprop -id "$window" _NET_WM_NAME | sed -n 's/^[^"]*"\(.*\)"$/\1/p'; }

shot() { import -window root -crop "${width}x$height+$left+$top" +repage "$1"; }

region_differs() {  # before after WxH+X+Y
    local n
    n=$(compare -metric AE -extract "$3" "$1" "$2" null: 2>&1 || true)
    [ "${n%% *}" != 0 ]
}

# changed BEFORE AFTER WxH+X+Y: takes AFTER until the region differs from
# BEFORE, until the wait's deadline (a loaded machine, or wine, repaints slowly).
changed() {
    _differs() { shot "$2"; region_differs "$1" "$2" "$3"; }
    wait_until - _differs "$@"
}

# click NAME FX FY [REPEAT]: at fractions FX, FY of the control's place.
click() {
    local x y
    read -r x y < <(layout_point "$1" "$2" "$3") || fail "no control $1 in the layout"
    xdotool mousemove $((left + x)) $((top + y)) click --repeat "${4:-1}" 1
}

# spin_and_type DIR: the month spinner up, the year spinner down and a typed
# year, each seen to change its box or the readout; DIR gets 0.png to 3.png.
spin_and_type() {
    shot "$1/0.png"
    click Monthupdown 0.5 0.25   # the up arrow
    changed "$1/0.png" "$1/1.png" "$(layout_region Monthedit)" || fail "the month spinner changed nothing"
    click Yearupdown 0.5 0.75    # the down arrow
    changed "$1/1.png" "$1/2.png" "$(layout_region Yearedit)" || fail "the year spinner changed nothing"
    click Yearedit 0.5 0.5 2     # select the year
    xdotool key --delay 20 ctrl+a 1 9 9 9
    changed "$1/2.png" "$1/3.png" "$(layout_region Label7)" || fail "a typed year changed nothing"
}
