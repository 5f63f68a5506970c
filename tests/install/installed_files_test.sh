#!/usr/bin/env bash
# `cmake --install` into a fresh prefix lays out everything the game and the
# desktop need, the desktop's own tools accept the menu entries, the replays'
# file type and the AppStream metainfo, and the desktop knows a replay for
# what it is.
#   installed_files_test.sh CMAKE BUILD_DIR SOURCE_DIR VERSION
set -euo pipefail
cmake=$1
build=$2
source=$3
version=$4
app_id=org.tandelmorix.vorantine

prefix=$(mktemp -d "${TMPDIR:-/tmp}"/vt-install-XXXXXX)
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" > /dev/null

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

[[ -x $prefix/games/vorantine ]] || fail "no game in games/"
# bin/ holds the score server alone, which is no game.
[[ $(ls "$prefix/bin") == vorantine-scoreboard ]] || fail "a game belongs in games/, yet bin/ holds $(ls "$prefix/bin")"
[[ -f $prefix/share/man/man8/vorantine-scoreboard.8.gz ]] || fail "no manual page vorantine-scoreboard(8)"
[[ -f $prefix/share/man/man6/vorantine.6.gz ]] || fail "no manual page vorantine(6)"
for page in man6/vorantine.6.gz man8/vorantine-scoreboard.8.gz; do
    man_warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$prefix/share/man/$page" 2>&1 > /dev/null)
    [[ -z $man_warnings ]] || fail "the manual page $page does not format cleanly: $man_warnings"
done

# Every data file the game reads in its run directory, and nothing else.
data_files() { (cd "$1" && find gfx wavs -type f | sort); }
[[ $(data_files "$build/run") == $(data_files "$prefix/share/games/vorantine") ]] \
    || fail "the installed data files differ from the run directory's: $(diff <(data_files "$build/run") \
             <(data_files "$prefix/share/games/vorantine") | tr '\n' ' ')"

desktop=$prefix/share/applications/$app_id.desktop
replay_desktop=$prefix/share/applications/$app_id.replay.desktop
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
for entry_file in "$desktop" "$replay_desktop"; do
    desktop-file-validate "$entry_file" || fail "desktop-file-validate refuses $entry_file"
done
appstreamcli validate --pedantic --no-net "$metainfo" > /dev/null || {
    appstreamcli validate --pedantic --no-net "$metainfo" >&2 || true
    fail "appstreamcli refuses $metainfo"
}

# The menu entry starts the installed game, from wherever the desktop starts
# it, with the window the game names, and shows an icon of the theme; the
# replay entry opens a replay with it.
entry() { sed -n "s/^$1=//p" "${2:-$desktop}"; }
[[ $(entry Exec) == "$prefix/games/vorantine" ]] || fail "Exec=$(entry Exec) is not the installed game"
[[ $(entry Exec "$replay_desktop") == "$prefix/games/vorantine --replay %f" ]] \
    || fail "the replay entry's Exec=$(entry Exec "$replay_desktop") does not play the replay"
window_class=$(sed -n 's/.*WINDOW_CLASS = "\(.*\)";/\1/p' "$source/src/desktop/window_identity.h")
for entry_file in "$desktop" "$replay_desktop"; do
    [[ -n $window_class && $(entry StartupWMClass "$entry_file") == "$window_class" ]] \
        || fail "$(basename "$entry_file")'s StartupWMClass is not the window's class $window_class"
done
[[ $(entry NoDisplay "$replay_desktop") == true ]] || fail "the replay entry shows in the menu"
icon=$(entry Icon)
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" \
    || fail "the metainfo does not launch $app_id.desktop"

# Each icon is a PNG of the size its folder names that decodes whole: a
# round badge, clear in the corners and solid in the middle.
for size in 16 32 48 64 128 256; do
    png=$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png
    if [[ ! -f $png ]]; then
        fail "no $size pixel icon"
        continue
    fi
    if ! shown=$(convert -regard-warnings "$png" -format '%m %wx%h %[fx:p{0,0}.a] %[fx:p{w/2,h/2}.a]' info: 2>&1)
    then
        fail "$png does not decode: $shown"
        continue
    fi
    [[ $shown == "PNG ${size}x${size} 0 1" ]] || fail "$png is not PNG ${size}x${size} 0 1 (size, corner and middle opacity): $shown"
done

# A replay is known by its name, and by its first bytes under any name.
mime_type=application/x-vorantine-replay
[[ $(entry MimeType "$replay_desktop") == "$mime_type;" ]] || fail "the replay entry does not open $mime_type"
XDG_DATA_DIRS="$prefix/share:/usr/share" update-mime-database "$prefix/share/mime"
mkdir "$prefix/replays"
printf 'VTRP\001\000' > "$prefix/replays/kept.vtr"
printf 'VTRP\001\000' > "$prefix/replays/kept"
printf 'plain text\n' > "$prefix/replays/notes.txt"
file_type() {
    env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u KDE_FULL_SESSION -u GNOME_DESKTOP_SESSION_ID \
        XDG_DATA_HOME="$prefix/share" XDG_DATA_DIRS=/usr/share xdg-mime query filetype "$prefix/replays/$1"
}
for replay in kept.vtr kept; do
    [[ $(file_type "$replay") == "$mime_type" ]] || fail "xdg-mime takes $replay for $(file_type "$replay")"
done
[[ $(file_type notes.txt) == text/plain ]] || fail "xdg-mime takes a text file for $(file_type notes.txt)"

# The release the metainfo announces is the one being installed.
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo has no release $version"

if ((failures)); then
    echo "$failures failed" >&2
    exit 1
fi
echo "installed files: all present and valid"
