#!/usr/bin/env bash
# Photographs the title menu for the README: the built game runs from a copy
# of its run directory (it reads the data that lies beside it) in a private
# X server, is taken past the press-space screen, and the whole screen is
# saved as a PNG.
#   tools/title_menu_screenshot.sh [BUILD_DIR] [OUTPUT]
# BUILD_DIR defaults to build/release (made by ./vt.sh play or test),
# OUTPUT to docs/title_menu.png.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build/release}")
output=${2:-docs/title_menu.png}
[[ -x $build/run/vorantine ]] || { echo "no game built in $build" >&2; exit 1; }

work=$(mktemp -d)
server=
game=
# Killed, the game aborts; the shell's notice of that is no news.
stop() { [[ -z $1 ]] || { kill "$1" && wait "$1"; } 2> /dev/null || true; }
finish() {
    stop "$game"
    stop "$server"
    rm -rf "$work"
}
trap finish EXIT

cp -r "$build/run" "$work/run"
printf '[Misc]\nWindowed = 1\n' > "$work/run/init.txt"
export DISPLAY=:$((400 + $$ % 100))
Xvfb "$DISPLAY" -screen 0 640x480x24 -nolisten tcp 2>/dev/null &
server=$!
until xdotool getdisplaygeometry > /dev/null 2>&1; do sleep 0.1; done
(cd "$work/run" && exec ./vorantine 2> "$work/game.log") &
game=$!

grab() { xwd -root -silent > "$work/screen.xwd"; }
pixel() { convert "xwd:$work/screen.xwd" -format "%[pixel:p{$1,$2}]" info:; }
# Opposite corners of the menu panel show its one colour, and it is no black.
menu_shown() {
    local top_left bottom_right
    top_left=$(pixel 370 177)
    bottom_right=$(pixel 600 350)
    [[ $top_left == "$bottom_right" && $top_left != "srgb(0,0,0)" ]]
}

# Space passes the press-space screen; a press while start-up still runs is
# lost, so it is repeated until the menu shows.
for attempt in $(seq 60); do
    grab
    if menu_shown; then
        convert "xwd:$work/screen.xwd" "$output"
        echo "wrote $output"
        exit 0
    fi
    xdotool keydown space sleep 0.08 keyup space
    sleep 0.5
done
echo "the title menu did not show" >&2
exit 1
