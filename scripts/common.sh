# Shared by the scripts: Debian packages on demand, and one build tree.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=${SELENARIUM_BUILD:-$ROOT/build}

# What building and testing need on a fresh Debian 12.
# qt6-wayland is what the program runs on under KDE and sway; libwayland-dev
# lets it ask a compositor whether it draws title bars.
BUILD_PACKAGES=(cmake make g++ qt6-base-dev libxkbcommon-dev libgl-dev libxcb1-dev libwayland-dev
                pkg-config qt6-wayland fonts-liberation
                # where a locale writes its percent sign
                libicu-dev
                # the translations: our own, compiled at build time, and Qt's for its dialogs
                qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
                # the eclipse maps' coasts and borders: Natural Earth's, packed at build time
                python3-geopandas)
# Faces for the scripts the design face lacks (Arabic, Devanagari, Thai, CJK ...).
SCRIPT_FONT_PACKAGES=(fonts-noto-core fonts-noto-cjk)
TEST_PACKAGES=(libgtest-dev libbenchmark-dev libmpfr-dev libx11-dev xvfb xauth x11-utils xdotool imagemagick
               desktop-file-utils appstream dpkg-dev file man-db g++-mingw-w64-x86-64
               dbus at-spi2-core python3 python3-pyatspi qt6-base-private-dev
               weston qt6-wayland openbox tint2 faketime "${SCRIPT_FONT_PACKAGES[@]}"
               # the phase instants against an independent ephemeris; the iCalendar
               # output through a parser and a calendar program
               python3-ephem python3-icalendar khal
               # the apsides against the complete ELP 2000-82B theory of the Moon
               libnova-dev
               # the Debian package's own checker
               lintian
               # the year's page read back from its PDF
               poppler-utils
               # the eclipse maps drawn by librsvg, read by an XML parser
               librsvg2-bin libxml2-utils
               # the desktops people run, each started privately
               mutter xwayland kwin-wayland kwin-x11 kwin-style-breeze xfwm4 xfce4-panel sway
               # the panel tests' own watcher and notification server on a private bus
               python3-dbus python3-gi
               # the session language tests' German and English locales, made from its data
               locales)

# How long apt may wait for the package manager's locks: a fresh desktop's
# automatic upgrades often hold them for its first minutes.
LOCK_WAIT=${SELENARIUM_LOCK_WAIT:-900}

# apt_get ARGS...: apt-get (through ${sudo[@]}, when set) that waits up to
# LOCK_WAIT seconds for the locks, saying which lock it waits for and who
# holds it. apt waits for the dpkg lock itself (DPkg::Lock::Timeout, with its
# own line); the lock of the package lists, which "update" takes, it does not
# wait for, so that one is retried here.
apt_get() {
    local deadline=$((SECONDS + LOCK_WAIT)) log said= status
    log=$(mktemp)
    while :; do
        status=0
        DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get \
            -o DPkg::Lock::Timeout=$((deadline > SECONDS ? deadline - SECONDS : 0)) "$@" 2>"$log" || status=$?
        if [ "$status" -ne 0 ] && grep -q "Could not get lock" "$log" && [ "$SECONDS" -lt "$deadline" ]; then
            [ -n "$said" ] || echo "Waiting up to $((deadline - SECONDS)) s for the package manager's lock:" \
                "$(grep -m 1 "Could not get lock" "$log" | sed 's/^E: //')"
            said=1
            sleep 2
            continue
        fi
        cat "$log" >&2
        rm -f "$log"
        return "$status"
    done
}

# Installs the packages that are missing, with sudo when not root.
need_packages() {
    local missing=() p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "Installing: ${missing[*]}"
    apt_get update -q
    apt_get install -y -q --no-install-recommends "${missing[@]}"
}

# private_runtime_dir: XDG_RUNTIME_DIR for the programs the tests start, a
# fresh 0700 folder unless one is given; one made here goes when the script
# ends, however it ends.
private_runtime_dir() {
    if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
        XDG_RUNTIME_DIR=$(mktemp -d /tmp/selenarium-runtime.XXXXXX)
        # shellcheck disable=SC2064 # the folder made now, whatever the name holds later
        trap "rm -rf '$XDG_RUNTIME_DIR'" EXIT
    fi
    export XDG_RUNTIME_DIR
    chmod 700 "$XDG_RUNTIME_DIR"
}

# run_tests BUILD-DIR [CTEST-ARGS...]: every test once, except those that
# start desktop servers (private X servers, weston, D-Bus: the label
# "server"), whose failure on a loaded machine's timing earns one more run;
# the first failure stays in the log. A unit test that fails once fails.
run_tests() {
    local build=$1 status=0
    shift
    ctest --test-dir "$build" --output-on-failure -LE '^server$' -j "$(nproc)" "$@" || status=$?
    ctest --test-dir "$build" --output-on-failure -L '^server$' --repeat until-pass:2 -j "$(nproc)" "$@" ||
        status=$?
    return "$status"
}

# configure_and_build PRESET [CMAKE-ARGS...]: configures BUILD with one of
# CMakePresets.json's configure presets and builds it on every core. The
# test command's tree ("default") is Release, as the package is built: it is
# then compiled at the optimisation the users' program is, where the
# compiler's inlining finds (and sometimes imagines) most.
configure_and_build() {
    local preset=$1
    shift
    cmake --preset "$preset" -S "$ROOT" -B "$BUILD" "$@"
    cmake --build "$BUILD" -j "$(nproc)"
}
