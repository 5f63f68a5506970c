#!/usr/bin/env bash
# Re-writes the golden replay traces under tests/golden/: builds the
# simulator and the data files, replays every recorded input listed in
# tests/golden/runs.txt and writes its trace of state checksums. An input
# that does not exist yet is first recorded from the random player given
# there. The same sources always give the same traces.
#
#   tools/rewrite_golden_traces.sh [BUILD_DIR]     (default: build/release)
#
# Run it only when the game's course is meant to change, and say why in the
# commit that carries the new traces.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build/release}" && pwd)
golden=$root/tests/golden
simulator=$build/tools/simulator/vt_simulator

if ! log=$(cmake --build "$build" --target vt_simulator game_data -j 2 2>&1); then
    echo "$log" >&2
    exit 1
fi
cd "$build/run"

while read -r name seed stage difficulty ticks random_player show_every; do
    [[ -z $name || $name == \#* ]] && continue
    game=(--seed "$seed" --stage "$stage" --difficulty "$difficulty" --ticks "$ticks")
    input=$golden/$name.input
    if [[ ! -e $input ]]; then
        "$simulator" "${game[@]}" --random-input "$random_player" --show-every "$show_every" \
            --record-input "$input" >/dev/null
        echo "recorded $name.input"
    fi
    "$simulator" "${game[@]}" --input "$input" --trace "$golden/$name.trace" >/dev/null
    echo "wrote $name.trace"
done <"$golden/runs.txt"
