#!/usr/bin/env bash
# Vorantine Tandelmorix on Debian 12: installs what is missing, builds,
# generates the data files, then plays the game or runs every test.
#   ./vt.sh play            build and start the game in a window
#   ./vt.sh test            build and run every test, then again under ASan
#                           and UBSan all but those that once is enough for
#   ./vt.sh test release    the first pass alone
#   ./vt.sh test sanitize   the second pass alone
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(cmake g++ make pkg-config liballegro4-dev libx11-dev zlib1g-dev libgtest-dev libbenchmark-dev
          xvfb xdotool x11-apps x11-utils imagemagick python3
          desktop-file-utils appstream dpkg-dev lintian man-db shared-mime-info xdg-utils
          libfile-mimeinfo-perl ccache libpng-dev xdg-user-dirs
          libcpp-httplib-dev libboost-dev libssl-dev libsqlite3-dev libpqxx-dev postgresql chromium
          libavcodec-dev libavformat-dev libavutil-dev libswscale-dev
          debhelper systemd nginx openssl curl)

install_missing() {
    local missing=()
    for package in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
            || missing+=("$package")
    done
    if ((${#missing[@]})); then
        local sudo=()
        ((EUID == 0)) || sudo=(sudo)
        "${sudo[@]}" apt-get update
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
    fi
}

# The compiler cache, once install_missing has brought it, so that the
# first configure already goes through it: a build of sources built before,
# in this clone or in a fresh one in another folder, takes the objects from
# the cache. Paths are taken relative to the clone, and the build folder is
# left out of the objects' fingerprint (the debug information then names
# the folder of the build that filled the cache).
CACHE_OPTIONS=()
use_compiler_cache() {
    if command -v ccache > /dev/null; then
        export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=true
        CACHE_OPTIONS=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    fi
}

# build NAME TARGET [cmake options...]: configures build/NAME and builds
# TARGET there (all: everything), the data files into build/NAME/run.
build() {
    local name=$1 target=$2
    shift 2
    cmake -S . -B "build/$name" "${CACHE_OPTIONS[@]}" "$@"
    cmake --build "build/$name" --target "$target" -j "$(nproc)"
}

# The game and its data alone; the test command builds the tests and
# benchmarks in the same build, configured the same way.
play() {
    build release vorantine -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cd build/release/run
    # A first start opens a window; an existing init.txt holds the
    # player's scores and keys and is never replaced.
    [[ -e init.txt ]] || printf '[Misc]\nWindowed = 1\n' > init.txt
    exec ./vorantine
}

# run_tests_in BUILD [ctest options...]: the tests make their files in a
# scratch folder of this run's own, given as TMPDIR, which must be empty at
# the end: a test that leaves anything behind fails the pass. Other test
# runs share the machine's /tmp at the same time, so only a folder of our
# own can tell what ours left. Traversable by all, since the score tests'
# PostgreSQL runs as its own user.
run_tests_in() {
    local build=$1
    shift
    local scratch status=0
    scratch=$(mktemp -d "${TMPDIR:-/tmp}/vt_tests.XXXXXX")
    chmod 755 "$scratch"
    TMPDIR=$scratch ctest --test-dir "build/$build" --output-on-failure -j 2 "$@" || status=$?
    local left
    left=$(find "$scratch" -mindepth 1 -maxdepth 1 -printf '%f\n')
    rm -rf "$scratch"
    if [[ -n $left ]]; then
        printf 'The tests left these behind in their scratch folder:\n%s\n' "$left" >&2
        status=1
    fi
    return "$status"
}

release_pass() {
    build release all -DCMAKE_BUILD_TYPE=RelWithDebInfo
    run_tests_in release
}

# The logic and tool tests, the golden traces and the window tests that reach
# what no other test reaches; the shuffled whole-program runs, the other
# window tests and the install tests ran in the first pass. The data comes
# from the first pass's build when its sources are the same: the generator
# takes minutes under the sanitizers.
sanitize_pass() {
    build sanitize all -DCMAKE_BUILD_TYPE=Debug -DVT_SANITIZE=ON -DVT_DATA_FROM="$PWD/build/release"
    run_tests_in sanitize -LE once
}

run_tests() {
    case "${1:-both}" in
        both) release_pass; sanitize_pass ;;
        release) release_pass ;;
        sanitize) sanitize_pass ;;
        *) usage ;;
    esac
}

usage() {
    echo "usage: $0 play | test [release|sanitize]" >&2
    exit 2
}

case "${1:-}" in
    play) install_missing; use_compiler_cache; play ;;
    test) install_missing; use_compiler_cache; run_tests "${2:-}" ;;
    *) usage ;;
esac
