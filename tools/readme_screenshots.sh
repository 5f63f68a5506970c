#!/usr/bin/env bash
# Photographs the game for the README: the built game runs from a copy of
# its run directory (it reads the data that lies beside it) in a private X
# server with a desktop of the size most players have, its window at twice
# the picture's size as they see it, is taken past the press-space screen
# to the title menu (docs/title_menu.png), its options screen
# (docs/options.png), then into a game on stage 1
# played with autofire and a little steering (docs/play.png, taken once the
# first waves are in).
#   tools/readme_screenshots.sh [BUILD_DIR]
# BUILD_DIR defaults to build/release (made by ./vt.sh play or test).
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build/release}")
menu_picture=docs/title_menu.png
options_picture=docs/options.png
play_picture=docs/play.png
# Seconds of play before the picture: the first waves are in by then.
PLAY_SECONDS=10
SCALE=2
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
printf '[Misc]\nWindowed = 1\nWindowScale = %d\n' "$SCALE" > "$work/run/init.txt"
export DISPLAY=:$((400 + $$ % 100))
Xvfb "$DISPLAY" -screen 0 1920x1080x24 -nolisten tcp -noreset 2>/dev/null &
server=$!
until xdotool getdisplaygeometry > /dev/null 2>&1; do sleep 0.1; done
(cd "$work/run" && exec ./vorantine 2> "$work/game.log") &
game=$!

window=
grab() { xwd -id "$window" -silent > "$work/screen.xwd"; }
# The colour at a place of the 640x480 picture.
pixel() { convert "xwd:$work/screen.xwd" -format "%[pixel:p{$(($1 * SCALE)),$(($2 * SCALE))}]" info:; }
# Opposite corners of the menu panel show its one colour, and it is no black.
menu_shown() {
    local top_left bottom_right
    top_left=$(pixel 370 177)
    bottom_right=$(pixel 600 350)
    [[ $top_left == "$bottom_right" && $top_left != "srgb(0,0,0)" ]]
}

press() { xdotool keydown "$1" sleep "$2" keyup "$1"; }

for attempt in $(seq 100); do
    window=$(xdotool search --onlyvisible --class Vorantine 2> /dev/null | head -n 1) && [[ -n $window ]] && break
    sleep 0.1
done
[[ -n $window ]] || { echo "the game's window did not show" >&2; exit 1; }

# Space passes the press-space screen; a press while start-up still runs is
# lost, so it is repeated until the menu shows.
for attempt in $(seq 60); do
    grab
    menu_shown && break
    press space 0.08
    sleep 0.5
done
menu_shown || { echo "the title menu did not show" >&2; exit 1; }
convert "xwd:$work/screen.xwd" "$menu_picture"
echo "wrote $menu_picture"

# START GAME is highlighted; the menu ignores keys for a moment at first.
# Up goes round to EXIT, then to OPTIONS.
sleep 1
for key in Up Up Return; do
    press $key 0.08
    sleep 0.5
done
grab
convert "xwd:$work/screen.xwd" "$options_picture"
echo "wrote $options_picture"
# Back to the menu, and down round to START GAME.
for key in Escape Down Down; do
    press $key 0.08
    sleep 0.5
done
press Return 0.08
sleep 2
press a 0.08
for ((second = 0; second < PLAY_SECONDS; second += 2)); do
    press Left 0.5
    press Right 1
    sleep 0.5
done
grab
convert "xwd:$work/screen.xwd" "$play_picture"
echo "wrote $play_picture"
