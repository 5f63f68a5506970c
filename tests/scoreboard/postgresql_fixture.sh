#!/usr/bin/env bash
# A PostgreSQL server of the tests' own, in a scratch folder, on a free
# loopback port, its socket in the scratch folder too:
#   postgresql_fixture.sh start STATE_DIR   writes STATE_DIR/url and /scratch
#   postgresql_fixture.sh stop STATE_DIR
# PostgreSQL refuses to run as root: as root the server runs as the
# unprivileged postgres user, which owns the scratch folder.
set -euo pipefail
BIN=/usr/lib/postgresql/15/bin
action=$1
state=$2

as_owner() {
    if ((EUID == 0)); then
        runuser -u postgres -- "$@"
    else
        "$@"
    fi
}

case $action in
start)
    mkdir -p "$state"
    scratch=$(mktemp -d "${TMPDIR:-/tmp}"/vt_scoreboard_postgresql.XXXXXX)
    echo "$scratch" > "$state/scratch"
    if ((EUID == 0)); then chown postgres: "$scratch"; fi
    port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
    as_owner "$BIN/initdb" -D "$scratch/data" -U scores --auth=trust -E UTF8 --no-sync > "$scratch/initdb.log"
    as_owner "$BIN/pg_ctl" -D "$scratch/data" -l "$scratch/server.log" -w -t 60 \
        -o "-p $port -k $scratch -c listen_addresses=127.0.0.1 -c fsync=off" start > /dev/null
    echo "postgresql://scores@127.0.0.1:$port/postgres" > "$state/url"
    ;;
stop)
    scratch=$(cat "$state/scratch")
    as_owner "$BIN/pg_ctl" -D "$scratch/data" -m fast -w -t 60 stop > /dev/null
    rm -rf "$scratch" "$state/url" "$state/scratch"
    ;;
*)
    echo "usage: $0 start|stop STATE_DIR" >&2
    exit 2
    ;;
esac
