#!/bin/sh
# Cold starts of the game to its first shown frame under Xvfb, each on a fresh data folder
# and a display of its own, beside a bare SDL2 + OpenGL window (bare_window.cpp) started the
# same way: the floor this machine's display and GL driver set. Prints the minimum and the
# median of each and the machine's load.
#   tools/startup_time/measure.sh [RUNS] [PLUMWICK]      (defaults: 9, build/release/plumwick)
set -eu
runs=${1:-9}
game=${2:-build/release/plumwick}
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
g++ -O2 -o "$work/bare_window" "$here/bare_window.cpp" $(pkg-config --cflags --libs sdl2 epoxy)
display="-screen 0 1920x1920x24"
i=0
while [ "$i" -lt "$runs" ]; do
    i=$((i + 1))
    xvfb-run -a -s "$display" "$work/bare_window" | sed -n 's/.*shown \([0-9.]*\) ms.*/\1/p' >>"$work/bare.txt"
    xvfb-run -a -s "$display" "$game" --data-dir "$work/data-$i" --stats --seconds 0.05 2>/dev/null |
        sed -n 's/^first frame .* shown \([0-9.]*\) ms.*/\1/p' >>"$work/game.txt"
    cut -d' ' -f1 /proc/loadavg >>"$work/load.txt"
done
summary() {
    sort -n "$1" | awk '{ v[NR] = $1 } END {
        if (NR == 0) { print "no figures"; exit }
        m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        printf "min %.0f ms, median %.0f ms (%d runs)\n", v[1], m, NR }'
}
echo "game, first frame:         $(summary "$work/game.txt")"
echo "bare SDL2 + GL window:     $(summary "$work/bare.txt")"
echo "load average:              $(sort -n "$work/load.txt" | head -1) to $(sort -n "$work/load.txt" | tail -1)"
