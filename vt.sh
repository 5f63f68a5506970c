#!/usr/bin/env bash
# Vorantine Tandelmorix on Debian 12: installs what is missing, builds,
# generates the data files, then plays the game or runs every test.
#   ./vt.sh play    build and start the game in a window
#   ./vt.sh test    build and run every test, also under ASan and UBSan
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(cmake g++ make pkg-config liballegro4-dev zlib1g-dev libgtest-dev libbenchmark-dev
          xvfb xdotool x11-apps x11-utils imagemagick python3
          desktop-file-utils appstream dpkg-dev lintian man-db shared-mime-info xdg-utils
          libfile-mimeinfo-perl)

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

# build NAME [cmake options...]: configures and builds into build/NAME,
# the data files into build/NAME/run.
build() {
    local name=$1
    shift
    cmake -S . -B "build/$name" "$@"
    cmake --build "build/$name" -j "$(nproc)"
}

play() {
    build release -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cd build/release/run
    # A first start opens a window; an existing init.txt holds the
    # player's scores and keys and is never replaced.
    [[ -e init.txt ]] || printf '[Misc]\nWindowed = 1\n' > init.txt
    exec ./vorantine
}

run_tests() {
    build release -DCMAKE_BUILD_TYPE=RelWithDebInfo
    ctest --test-dir build/release --output-on-failure -j 2
    build sanitize -DCMAKE_BUILD_TYPE=Debug -DVT_SANITIZE=ON
    ctest --test-dir build/sanitize --output-on-failure -j 2
}

case "${1:-}" in
    play) install_missing; play ;;
    test) install_missing; run_tests ;;
    *) echo "usage: $0 play|test" >&2; exit 2 ;;
esac
