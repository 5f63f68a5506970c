#!/usr/bin/env bash
# `cpack -G DEB` makes a Debian package that installs the game under /usr
# and depends on the Debian packages of the libraries it links.
#   deb_package_test.sh CPACK BUILD_DIR
set -euo pipefail
cpack=$1
build=$2

out=$(mktemp -d /tmp/vt-deb-XXXXXX)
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

[[ $(dpkg-deb -f "$deb" Package) == vorantine ]] || fail "the package is not called vorantine"
depends=$(dpkg-deb -f "$deb" Depends)
depended_on=$(tr ',' '\n' <<< "$depends" | awk '{print $1}')
for package in liballegro4.4 libc6 libstdc++6; do
    grep -qxF "$package" <<< "$depended_on" || fail "Depends lacks $package: $depends"
done

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for file in ./usr/bin/vorantine ./usr/share/vorantine/gfx/vtdata.dat ./usr/share/vorantine/wavs/ambi/start.wav \
    ./usr/share/applications/org.tandelmorix.vorantine.desktop \
    ./usr/share/metainfo/org.tandelmorix.vorantine.metainfo.xml \
    ./usr/share/icons/hicolor/256x256/apps/vorantine.png; do
    grep -qxF "$file" <<< "$contents" || fail "the package lacks $file"
done

if ((failures)); then
    echo "$failures failed" >&2
    exit 1
fi
echo "Debian package: $(basename "$deb"), Depends: $depends"
