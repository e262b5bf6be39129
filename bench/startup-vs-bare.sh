#!/bin/sh
# Start-up of the editor against a bare QMainWindow program, in the same run:
# the whole process from launch to its main window mapped, on a display of its
# own (Xvfb, no window manager), with a 255-program last project named by the
# settings file of a temporary folder. Prints the median of each and their
# ratio; exits 1 when the ratio is above the target. Beside it, the editor's
# launch to its first complete paint with that project (the window painted
# whole once the start-up work is over), against the same bare map.
#
#   bench/startup-vs-bare.sh [BUILD_DIR] [RUNS] [DISPLAY_NUMBER]
#
# BUILD_DIR holds src/horalis-programmer, bench/startup_bare and
# bench/startup_probe (default: build); RUNS launches of each (default 15);
# the display number defaults to 197. HORALIS_STARTUP_TARGET overrides the
# target ratio (1.3).
set -eu

build=${1:-build}
runs=${2:-15}
display=:${3:-197}
target=${HORALIS_STARTUP_TARGET:-1.3}

editor=$build/src/horalis-programmer
bare=$build/bench/startup_bare
probe=$build/bench/startup_probe
for program in "$editor" "$bare" "$probe"; do
    [ -x "$program" ] || { echo "startup-vs-bare: $program is not built" >&2; exit 2; }
done

work=$(mktemp -d)
xvfb=
cleanup() {
    if [ -n "$xvfb" ]; then
        kill "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

# The editor reads the settings file beside its executable: a copy of it in the
# temporary folder finds the settings and the project written there.
cp "$editor" "$work/horalis-programmer"
chmod +x "$work/horalis-programmer"
"$probe" fixture "$work" horalis-programmer

if [ -e "/tmp/.X${display#:}-lock" ]; then
    echo "startup-vs-bare: display $display is taken; give another number" >&2
    exit 2
fi
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
# A headless machine has no session bus: Qt, asking it whether the desktop
# shows menus of its own, would start dbus-launch for every window with a
# menu bar, which a desktop session never pays. HORALIS_STARTUP_BUS=keep
# leaves the environment's bus settings as they are.
if [ "${HORALIS_STARTUP_BUS:-}" != keep ]; then
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-session-bus"
fi
export DISPLAY=$display XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM
i=0
until xdpyinfo >/dev/null 2>&1 || [ $i -ge 100 ]; do sleep 0.05; i=$((i + 1)); done
xdpyinfo >/dev/null 2>&1 || { echo "startup-vs-bare: Xvfb did not start on $display" >&2; exit 2; }

# One launch of each first, for the file cache; then the two alternate.
mark="$work/painted"
HORALIS_STARTUP_MARK=$mark "$probe" time "$work/horalis-programmer" >/dev/null
"$probe" time "$bare" >/dev/null
: >"$work/editor.ms"
: >"$work/bare.ms"
n=0
while [ $n -lt "$runs" ]; do
    # Two columns: mapped, painted.
    HORALIS_STARTUP_MARK=$mark "$probe" time "$work/horalis-programmer" >>"$work/editor.ms"
    "$probe" time "$bare" >>"$work/bare.ms"
    n=$((n + 1))
done

# median FILE COLUMN
median() { awk -v c="$2" '{ print $c }' "$1" | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
editor_ms=$(median "$work/editor.ms" 1)
painted_ms=$(median "$work/editor.ms" 2)
bare_ms=$(median "$work/bare.ms" 1)
awk -v e="$editor_ms" -v p="$painted_ms" -v b="$bare_ms" -v t="$target" -v r="$runs" 'BEGIN {
    ratio = e / b
    printf "launch to main window mapped, median of %d: editor %.1f ms, bare QMainWindow %.1f ms, ratio %.2f (target <= %s)\n", r, e, b, ratio, t
    printf "launch to the editor first painted whole with its project, median of %d: %.1f ms, %.2f x the bare map\n", r, p, p / b
    exit ratio > t ? 1 : 0
}'
