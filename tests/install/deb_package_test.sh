#!/usr/bin/env bash
# The source package builds, as a distribution builds it, the game's package
# and the score server's, each with its debugging symbols apart: the same
# bytes from two builds in two folders, the files where Debian keeps them,
# dependencies on the Debian packages of the libraries they link, the server
# on exactly the game it verifies, and nothing lintian objects to (no error
# or warning, and no missing hardening among its notes). The server's unit
# passes systemd's own checks, and its command line, run as the unit runs
# it from the unpacked packages, serves.
#   deb_package_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
# lintian reads every package; on a busy machine that takes minutes.
LINTIAN_SECONDS=600
# What systemd-analyze security may count against the unit: "OK".
MOST_EXPOSURE=2.0
SERVER_START_SECONDS=30

out=$(mktemp -d "${TMPDIR:-/tmp}"/vt-deb-XXXXXX)
server_pid=
cleanup() {
    [[ -z $server_pid ]] || { kill "$server_pid" 2> /dev/null; wait "$server_pid" 2> /dev/null || true; }
    rm -rf "$out"
}
trap cleanup EXIT

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

version=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)
upstream_version=${version%-*}

# build NAME: the source package, as its sources stand, built in a folder
# of its own; the packages land beside it in $out/NAME. The compiler cache
# takes the objects of an earlier build whatever its folder: the path is
# relative to the tree's root, and the map of that root to "." is left out
# of the fingerprint since every object of this build carries the same.
build() {
    local tree=$out/$1/vorantine-$upstream_version
    mkdir -p "$tree"
    tar -C "$source_dir" --exclude=./build --exclude=./.git --exclude='./obj-*' -cf - . | tar -C "$tree" -xf -
    (cd "$tree" && PATH=/usr/lib/ccache:$PATH CCACHE_BASEDIR=$tree CCACHE_NOHASHDIR=true \
        CCACHE_IGNOREOPTIONS='-ffile-prefix-map=*' DEB_BUILD_OPTIONS="parallel=$(nproc)" \
        dpkg-buildpackage -us -uc -b > "$out/$1/build.log" 2>&1) \
        || { tail -50 "$out/$1/build.log" >&2; exit 1; }
    rm -rf "$tree"
}
build one
build two

# differences DEB: the files that differ between the two builds of DEB.
differences() {
    local side
    for side in one two; do
        mkdir -p "$out/compared/$side"
        dpkg-deb -R "$out/$side/$1" "$out/compared/$side"
    done
    diff -rq "$out/compared/one" "$out/compared/two" | tr '\n' ' '
    rm -rf "$out/compared"
}

packages="vorantine vorantine-dbgsym vorantine-scoreboard vorantine-scoreboard-dbgsym"
for package in $packages; do
    deb=${package}_${version}_amd64.deb
    [[ -f $out/one/$deb ]] || { fail "no $deb was built"; continue; }
    cmp -s "$out/one/$deb" "$out/two/$deb" || fail "two builds of $deb differ: $(differences "$deb")"
done
((failures == 0)) || exit 1
game=$out/one/vorantine_${version}_amd64.deb
server=$out/one/vorantine-scoreboard_${version}_amd64.deb

field() { dpkg-deb -f "$1" "$2"; }
[[ $(field "$game" Section) == games ]] || fail "the game is not in the games section: $(field "$game" Section)"
[[ $(field "$game" Maintainer) =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fail "the Maintainer has no address: $(field "$game" Maintainer)"
[[ $(field "$game" Recommends) == *x11-utils* ]] || fail "the message box's x11-utils is not recommended"
[[ -n $(field "$game" Homepage) ]] || fail "the game has no Homepage"
depended_on() { field "$1" Depends | tr ',' '\n' | sed 's/^ *//; s/ *$//'; }
for package in liballegro4.4 libcpp-httplib0.11 libavcodec59 libavformat59 libswscale6 libc6 libstdc++6; do
    depended_on "$game" | grep -q "^$package\b" || fail "the game's Depends lacks $package: $(field "$game" Depends)"
done
depended_on "$server" | grep -qxF "vorantine (= $version)" \
    || fail "the server does not depend on the game it verifies: $(field "$server" Depends)"
for package in libsqlite3-0 libpqxx-6.4; do
    depended_on "$server" | grep -q "^$package\b" || fail "the server's Depends lacks $package: $(field "$server" Depends)"
done

contents() { dpkg-deb -c "$1" | awk '{print $6}'; }
for file in ./usr/games/vorantine ./usr/share/games/vorantine/gfx/vtdata.dat \
    ./usr/share/games/vorantine/wavs/ambi/start.wav \
    ./usr/share/applications/org.tandelmorix.vorantine.desktop \
    ./usr/share/applications/org.tandelmorix.vorantine.replay.desktop \
    ./usr/share/mime/packages/org.tandelmorix.vorantine.xml \
    ./usr/share/metainfo/org.tandelmorix.vorantine.metainfo.xml \
    ./usr/share/icons/hicolor/256x256/apps/vorantine.png \
    ./usr/share/man/man6/vorantine.6.gz \
    ./usr/share/doc/vorantine/copyright ./usr/share/doc/vorantine/changelog.Debian.gz; do
    contents "$game" | grep -qxF "$file" || fail "the game's package lacks $file"
done
contents "$game" | grep -q '^\./usr/bin/.' && fail "a game belongs in /usr/games, not /usr/bin"
for file in ./usr/bin/vorantine-scoreboard ./usr/share/man/man8/vorantine-scoreboard.8.gz \
    ./lib/systemd/system/vorantine-scoreboard.service ./etc/default/vorantine-scoreboard \
    ./usr/share/doc/vorantine-scoreboard/copyright ./usr/share/doc/vorantine-scoreboard/changelog.Debian.gz; do
    contents "$server" | grep -qxF "$file" || fail "the server's package lacks $file"
done

# The menu entries start the game where the package puts it.
root=$out/root
dpkg-deb -x "$game" "$root"
dpkg-deb -x "$server" "$root"
for entry in "$root"/usr/share/applications/*.desktop; do
    grep -qxE 'Exec=/usr/games/vorantine( --replay %f)?' "$entry" \
        || fail "$(basename "$entry") does not start /usr/games/vorantine: $(grep '^Exec=' "$entry")"
done

# The default level shows errors and warnings; -I adds the notes, among
# which any missing hardening would show. lintian's status is 1 when it
# finds an error, above that when it could not look.
lint() {
    local status=0
    # lintian leaves files of its own in TMPDIR; ours goes with this folder.
    mkdir -p "$out/lintian.tmp"
    TMPDIR=$out/lintian.tmp timeout "$LINTIAN_SECONDS" lintian "$@" "$out"/one/*.changes \
        > "$out/lintian.out" 2> "$out/lintian.err" || status=$?
    ((status <= 1)) || fail "lintian $* did not finish (status $status): $(cat "$out/lintian.err")"
}
lint
[[ ! -s $out/lintian.out ]] || fail "lintian objects:"$'\n'"$(cat "$out/lintian.out")"
lint -I
! grep -F hardening "$out/lintian.out" >&2 || fail "lintian finds hardening missing (above)"

# systemd's checks of the unit as installed, its program and manual page
# those of the unpacked tree.
unit=$root/lib/systemd/system/vorantine-scoreboard.service
mkdir "$out/unit"
sed "s|^ExecStart=/usr/bin/|ExecStart=$root/usr/bin/|" "$unit" > "$out/unit/vorantine-scoreboard.service"
verified=$(MANPATH=$root/usr/share/man systemd-analyze verify "$out/unit/vorantine-scoreboard.service" 2>&1) \
    || fail "systemd-analyze verify objects: $verified"
[[ -z $verified ]] || fail "systemd-analyze verify objects: $verified"
exposure=$(systemd-analyze security --offline=true "$unit" 2> /dev/null \
    | sed -n 's/.*Overall exposure level for .*: \([0-9.]*\) .*/\1/p')
[[ -n $exposure ]] && awk -v e="$exposure" -v most="$MOST_EXPOSURE" 'BEGIN { exit !(e <= most) }' \
    || fail "the unit's exposure is ${exposure:-not measured}, above $MOST_EXPOSURE"

# The unit's command line, with the settings file's values, as systemd runs
# it; only the listening address and the store are the test's own.
exec_start=$(sed -n 's/^ExecStart=//p' "$unit")
set -a
# shellcheck source=/dev/null
. "$root/etc/default/vorantine-scoreboard"
set +a
LISTEN=127.0.0.1:0
DATABASE=$out/scores.sqlite3
command_line=$(eval "echo \"$exec_start\"")
command_line=${command_line/\/usr\/bin\/vorantine-scoreboard/$root/usr/bin/vorantine-scoreboard}
# shellcheck disable=SC2086
$command_line > "$out/server.log" 2>&1 &
server_pid=$!
port=
for _ in $(seq $((SERVER_START_SECONDS * 10))); do
    port=$(sed -n 's|.*serving http://127\.0\.0\.1:\([0-9]*\)/.*|\1|p' "$out/server.log")
    [[ -n $port ]] && break
    sleep 0.1
done
if [[ -z $port ]]; then
    fail "the unit's command line does not serve: $(cat "$out/server.log")"
else
    [[ $(curl -s -o /dev/null -w '%{http_code}' "http://127.0.0.1:$port/healthz") == 200 ]] \
        || fail "the packaged server is not healthy"
    curl -s "http://127.0.0.1:$port/metrics" | grep -q '^vorantine_scoreboard_games_stored{difficulty="0"} 0$' \
        || fail "the packaged server's metrics lack the games stored"
    curl -s "http://127.0.0.1:$port/metrics" | grep -q '^vorantine_scoreboard_video_cache_files 0$' \
        || fail "the packaged server's metrics lack the videos kept"
    [[ -d $out/scores.sqlite3-videos ]] || fail "the packaged server keeps no videos beside its store"
    kill -TERM "$server_pid"
    status=0
    wait "$server_pid" || status=$?
    server_pid=
    ((status == 0)) || fail "the packaged server ends with status $status on SIGTERM"
fi

if ((failures)); then
    echo "$failures failed" >&2
    exit 1
fi
echo "Debian packages of $version: the same from two builds; lintian has nothing to say; the unit's exposure $exposure"
