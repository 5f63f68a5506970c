#!/usr/bin/env bash
# `cpack -G DEB` makes a Debian game package: the game in /usr/games, its
# data, menu entries, file type, manual page, copyright and changelog where
# Debian keeps them, dependencies on the Debian packages of the libraries it
# links, and nothing lintian objects to (no error or warning, and no missing
# hardening among its notes).
#   deb_package_test.sh CPACK BUILD_DIR
set -euo pipefail
cpack=$1
build=$2
# lintian reads the whole package; on a busy machine that takes a minute.
LINTIAN_SECONDS=300

out=$(mktemp -d "${TMPDIR:-/tmp}"/vt-deb-XXXXXX)
trap 'rm -rf "$out"' EXIT
"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$out" > "$out/cpack.log" \
    || { cat "$out/cpack.log" >&2; exit 1; }
debs=("$out"/*.deb)
[[ ${#debs[@]} == 1 && -f ${debs[0]} ]] || { echo "FAIL: cpack made no single .deb" >&2; exit 1; }
deb=${debs[0]}

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
field() { dpkg-deb -f "$deb" "$1"; }

[[ $(field Package) == vorantine ]] || fail "the package is not called vorantine"
[[ $(field Section) == games ]] || fail "the package is not in the games section: $(field Section)"
[[ $(field Maintainer) =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fail "the Maintainer has no address: $(field Maintainer)"
[[ $(field Recommends) == *x11-utils* ]] || fail "the message box's x11-utils is not recommended: $(field Recommends)"
depends=$(field Depends)
depended_on=$(tr ',' '\n' <<< "$depends" | awk '{print $1}')
for package in liballegro4.4 libcpp-httplib0.11 libavcodec59 libavformat59 libswscale6 libc6 libstdc++6; do
    grep -qxF "$package" <<< "$depended_on" || fail "Depends lacks $package: $depends"
done

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for file in ./usr/games/vorantine ./usr/share/games/vorantine/gfx/vtdata.dat \
    ./usr/share/games/vorantine/wavs/ambi/start.wav \
    ./usr/share/applications/org.tandelmorix.vorantine.desktop \
    ./usr/share/applications/org.tandelmorix.vorantine.replay.desktop \
    ./usr/share/mime/packages/org.tandelmorix.vorantine.xml \
    ./usr/share/metainfo/org.tandelmorix.vorantine.metainfo.xml \
    ./usr/share/icons/hicolor/256x256/apps/vorantine.png \
    ./usr/share/man/man6/vorantine.6.gz \
    ./usr/share/doc/vorantine/copyright ./usr/share/doc/vorantine/changelog.gz; do
    grep -qxF "$file" <<< "$contents" || fail "the package lacks $file"
done
grep -q '^\./usr/bin/' <<< "$contents" && fail "a game belongs in /usr/games, not /usr/bin: $(grep '^\./usr/bin/' <<< "$contents")"

# The menu entries start the game where the package puts it.
dpkg-deb -x "$deb" "$out/tree"
for entry in "$out"/tree/usr/share/applications/*.desktop; do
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
    TMPDIR=$out/lintian.tmp timeout "$LINTIAN_SECONDS" lintian "$@" "$deb" > "$out/lintian.out" 2> "$out/lintian.err" || status=$?
    ((status <= 1)) || fail "lintian $* did not finish (status $status): $(cat "$out/lintian.err")"
}
lint
[[ ! -s $out/lintian.out ]] || fail "lintian objects:"$'\n'"$(cat "$out/lintian.out")"
lint -I
! grep -F hardening "$out/lintian.out" >&2 || fail "lintian finds hardening missing (above)"

if ((failures)); then
    echo "$failures failed" >&2
    exit 1
fi
echo "Debian package: $(basename "$deb"), Depends: $depends; lintian has nothing to say"
