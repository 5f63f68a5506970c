#!/usr/bin/env bash
# Photographs the game for the README: the built game runs from a copy of
# its run directory (it reads the data that lies beside it) in a private X
# server with a desktop of the size most players have, its window at twice
# the picture's size as they see it, is taken past the press-space screen
# to the title menu (docs/title_menu.png), its options screen
# (docs/options.png), then into a game on stage 1
# played with autofire and a little steering (docs/play.png, taken once the
# first waves are in). Then a score server of the build's, on the loopback,
# is given six of the simulator's autopilot games on hard, and the game,
# started again with that server set, shows them on its ONLINE SCORES
# screen (docs/online_scores.png) with the player's own entry marked.
#   tools/readme_screenshots.sh [BUILD_DIR]
# BUILD_DIR defaults to build/release (made by ./vt.sh play or test).
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build/release}")
menu_picture=docs/title_menu.png
options_picture=docs/options.png
play_picture=docs/play.png
online_picture=docs/online_scores.png
# The entries' names, one autopilot game each; the player is the third.
ONLINE_NAMES=(VEGA ORION "WAVE RIDER" NOVA KESTREL ACE)
PLAYER=${ONLINE_NAMES[2]}
# Seconds of play before the picture: the first waves are in by then.
PLAY_SECONDS=10
SCALE=2
[[ -x $build/run/vorantine ]] || { echo "no game built in $build" >&2; exit 1; }

work=$(mktemp -d)
server=
game=
scoreboard=
# Killed, the game aborts; the shell's notice of that is no news.
stop() { [[ -z $1 ]] || { kill "$1" && wait "$1"; } 2> /dev/null || true; }
finish() {
    stop "$game"
    stop "$scoreboard"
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
window=
start_game() {
    (cd "$work/run" && exec ./vorantine 2> "$work/game.log") &
    game=$!
    for attempt in $(seq 100); do
        window=$(xdotool search --onlyvisible --class Vorantine 2> /dev/null | head -n 1) && [[ -n $window ]] && return
        sleep 0.1
    done
    echo "the game's window did not show" >&2
    exit 1
}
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

# Space passes the press-space screen; a press while start-up still runs is
# lost, so it is repeated until the menu shows.
open_menu() {
    for attempt in $(seq 60); do
        grab
        menu_shown && return
        press space 0.08
        sleep 0.5
    done
    echo "the title menu did not show" >&2
    exit 1
}

start_game
open_menu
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

stop "$game"
game=
"$build/run/vt_scoreboard" --listen 127.0.0.1:0 --database "$work/scores.sqlite3" > "$work/scoreboard.log" &
scoreboard=$!
address=
for attempt in $(seq 100); do
    address=$(sed -n 's|^vt_scoreboard: serving http://\(.*\)/$|\1|p' "$work/scoreboard.log")
    [[ -n $address ]] && break
    sleep 0.1
done
[[ -n $address ]] || { echo "the score server did not start" >&2; exit 1; }
for seed in "${!ONLINE_NAMES[@]}"; do
    (cd "$work/run" && "$build/tools/simulator/vt_simulator" --seed "$seed" --autopilot "$seed" --difficulty 2 \
        --ticks 40000 --record-replay "$work/game.vtr" > /dev/null)
    python3 - "$address" "${ONLINE_NAMES[$seed]}" "$work/game.vtr" << 'END'
import sys, urllib.parse, urllib.request
address, name, replay = sys.argv[1:]
with open(replay, "rb") as file:
    body = file.read()
request = urllib.request.Request(f"http://{address}/api/games?name={urllib.parse.quote(name)}", data=body,
                                 headers={"Content-Type": "application/x-vorantine-replay"})
urllib.request.urlopen(request, timeout=60).read()
END
done
printf 'ScoreServer = %s\nPlayerName = %s\n' "$address" "$PLAYER" >> "$work/run/init.txt"
start_game
open_menu
# Down to ONLINE SCORES, below SET  CONTROLS, then right from NORMAL to HARD.
sleep 1
for item in 1 2 3 4 5; do
    press Down 0.08
    sleep 0.3
done
press Return 0.08
sleep 1
press Right 0.08
sleep 2
grab
convert "xwd:$work/screen.xwd" "$online_picture"
echo "wrote $online_picture"
