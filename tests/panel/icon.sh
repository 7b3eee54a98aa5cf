# The panel tests' reading of the program's icon on the screen. Sourced.

# drawn_shot FILE WxH+X+Y: a shot of the screen's area in FILE, which
# succeeds once the area is drawn: more colours than a bare ground's, the
# same in a second shot. Nothing reports the first paint after mapping, so
# a test waits for this (wait_until) before it reads the picture.
drawn_shot() {
    import -window root -crop "$2" +repage "$1.first.png" &&
        [ "$(convert "$1.first.png" -format '%k' info:)" -gt 8 ] &&
        import -window root -crop "$2" +repage "$1" &&
        compare -metric AE "$1.first.png" "$1" null: 2>/dev/null
}

# nearest_icon SHOT PANEL_ICONS DIR: "NN RMSE", the nearest of the 28 icons,
# drawn by PANEL_ICONS into DIR at the shot's size over its ground.
nearest_icon() {
    local shot=$1 icons=$2 dir=$3 size ground n score best= bestscore=
    size=$(convert "$shot" -format '%w' info:)
    ground=$(convert "$shot" -format '#%[hex:p{0,0}]' info: | cut -c1-7)
    rm -rf "$dir"
    mkdir "$dir"
    "$icons" "$dir" "$size" "$ground" -platform offscreen >/dev/null || return 1
    for n in $(seq -w 1 28); do
        score=$(compare -metric RMSE "$shot" "$dir/icon$n.png" null: 2>&1 | awk '{print $1}' || true)
        if [ -z "$best" ] || awk -v a="$score" -v b="$bestscore" 'BEGIN {exit !(a < b)}'; then
            best=$n bestscore=$score
        fi
    done
    echo "$best $bestscore"
}

# picture_of ALMANAC DAY: the almanac's picture (two digits) of DAY, YYYY-MM-DD.
picture_of() {
    "$1" --days "${2%-*}" | awk -F'\t' -v d="$2" '$1 == d {printf "%02d", $8}'
}
