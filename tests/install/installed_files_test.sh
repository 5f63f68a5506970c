#!/usr/bin/env bash
# `cmake --install` into a fresh prefix lays out everything the game and the
# desktop need, and the desktop's own tools accept the menu entry and the
# AppStream metainfo.
#   installed_files_test.sh CMAKE BUILD_DIR
set -euo pipefail
cmake=$1
build=$2
app_id=org.tandelmorix.vorantine

prefix=$(mktemp -d /tmp/vt-install-XXXXXX)
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" > /dev/null

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

[[ -x $prefix/bin/vorantine ]] || fail "no game in bin/"

# Every data file the game reads in its run directory, and nothing else.
data_files() { (cd "$1" && find gfx wavs -type f | sort); }
[[ $(data_files "$build/run") == $(data_files "$prefix/share/vorantine") ]] \
    || fail "the installed data files differ from the run directory's: $(diff <(data_files "$build/run") \
             <(data_files "$prefix/share/vorantine") | tr '\n' ' ')"

desktop=$prefix/share/applications/$app_id.desktop
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
desktop-file-validate "$desktop" || fail "desktop-file-validate refuses $desktop"
appstreamcli validate --no-net "$metainfo" > /dev/null || {
    appstreamcli validate --no-net "$metainfo" >&2 || true
    fail "appstreamcli refuses $metainfo"
}

# The entry starts the installed game and shows an icon of the theme.
entry() { sed -n "s/^$1=//p" "$desktop"; }
[[ -x $prefix/bin/$(entry Exec) ]] || fail "Exec=$(entry Exec) is not the installed game"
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

# The release the metainfo announces is the one being installed.
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo has no release $version"

if ((failures)); then
    echo "$failures failed" >&2
    exit 1
fi
echo "installed files: all present and valid"
