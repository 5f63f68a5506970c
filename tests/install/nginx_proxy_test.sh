#!/usr/bin/env bash
# The nginx site the package ships, in front of the score server over TLS:
# two players behind the proxy keep an allowance each, and a client that
# reaches the server directly cannot claim another's address. Debian's
# nginx runs as an unprivileged user on the loopback address, with a
# certificate made here, all in this test's own folder.
#   nginx_proxy_test.sh SCOREBOARD SOURCE_DIR
set -euo pipefail
scoreboard=$1
source_dir=$2
START_SECONDS=30
# Ports tried for nginx, which cannot take any free one as the server does.
PORT_TRIES=20
LOWEST_PORT=20000
PORT_SPREAD=40000
REQUESTS_PER_MINUTE=2
# Players and a stranger, all on the loopback network.
FIRST_PLAYER=127.0.0.2
SECOND_PLAYER=127.0.0.3
STRANGER=127.0.0.4

out=$(mktemp -d "${TMPDIR:-/tmp}"/vt-nginx-XXXXXX)
server_pid=
nginx_pid=
cleanup() {
    for pid in $nginx_pid $server_pid; do
        kill "$pid" 2> /dev/null || true
        wait "$pid" 2> /dev/null || true
    done
    rm -rf "$out"
}
trap cleanup EXIT

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# wait_for FILE PATTERN: until FILE holds a line matching PATTERN.
wait_for() {
    for _ in $(seq $((START_SECONDS * 10))); do
        grep -q "$2" "$1" 2> /dev/null && return 0
        sleep 0.1
    done
    return 1
}

"$scoreboard" --listen 127.0.0.1:0 --database "$out/scores.sqlite3" --trusted-proxy 127.0.0.1 \
    --requests-per-minute "$REQUESTS_PER_MINUTE" > "$out/server.log" 2>&1 &
server_pid=$!
wait_for "$out/server.log" 'serving http://' || { cat "$out/server.log" >&2; exit 1; }
server_port=$(sed -n 's|.*serving http://127\.0\.0\.1:\([0-9]*\)/.*|\1|p' "$out/server.log")

openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 \
    -keyout "$out/site.key" -out "$out/site.pem" 2> /dev/null

# The shipped site, with only the test's address, port, certificate and
# server put in.
site() {
    sed -e "s|listen 443 ssl;|listen 127.0.0.1:$1 ssl;|" -e '/listen \[::\]:443/d' \
        -e "s|/etc/ssl/certs/scores.example.org.pem|$out/site.pem|" \
        -e "s|/etc/ssl/private/scores.example.org.key|$out/site.key|" \
        -e "s|server 127.0.0.1:8040;|server 127.0.0.1:$server_port;|" \
        "$source_dir/packaging/nginx/vorantine-scoreboard.conf"
}
mkdir "$out/temp"
as_nginx=()
if ((EUID == 0)); then
    as_nginx=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
# status_of ADDRESS URL [curl options]: the status of a GET from ADDRESS.
status_of() {
    local from=$1 url=$2
    shift 2
    curl -sk --interface "$from" -o /dev/null -w '%{http_code}' "$@" "$url" || true
}

port=
for _ in $(seq "$PORT_TRIES"); do
    try=$((LOWEST_PORT + RANDOM % PORT_SPREAD))
    site "$try" > "$out/site.conf"
    cat > "$out/nginx.conf" << EOF
daemon off;
pid $out/nginx.pid;
error_log $out/error.log;
worker_processes 1;
events { worker_connections 64; }
http {
    access_log off;
    client_body_temp_path $out/temp/body;
    proxy_temp_path $out/temp/proxy;
    fastcgi_temp_path $out/temp/fastcgi;
    uwsgi_temp_path $out/temp/uwsgi;
    scgi_temp_path $out/temp/scgi;
    include $out/site.conf;
}
EOF
    ((EUID != 0)) || chown -R nobody:nogroup "$out"
    "${as_nginx[@]}" nginx -p "$out" -c "$out/nginx.conf" -e "$out/error.log" 2>> "$out/nginx.err" &
    nginx_pid=$!
    for _ in $(seq $((START_SECONDS * 10))); do
        kill -0 "$nginx_pid" 2> /dev/null || break
        # The version counts against the machine's own allowance, which no
        # player below shares.
        [[ $(status_of 127.0.0.1 "https://127.0.0.1:$try/api/version") == 200 ]] && { port=$try; break; }
        sleep 0.1
    done
    [[ -n $port ]] && break
    kill "$nginx_pid" 2> /dev/null || true
    wait "$nginx_pid" 2> /dev/null || true
    nginx_pid=
    grep -q 'Address already in use' "$out/error.log" "$out/nginx.err" 2> /dev/null \
        || { cat "$out/error.log" "$out/nginx.err" >&2; exit 1; }
done
[[ -n $port ]] || { echo "FAIL: no free port for nginx in $PORT_TRIES tries" >&2; exit 1; }
proxy=https://127.0.0.1:$port/api/version
direct=http://127.0.0.1:$server_port/api/version

# Each player through the proxy has an allowance of their own, whatever
# they claim themselves.
statuses=$(for _ in 1 2 3; do
    status_of "$FIRST_PLAYER" "$proxy" -H "X-Forwarded-For: $SECOND_PLAYER"
    echo
done | tr '\n' ' ')
[[ $statuses == "200 200 429 " ]] || fail "the first player through the proxy was answered $statuses"
[[ $(status_of "$SECOND_PLAYER" "$proxy") == 200 ]] || fail "the second player shares the first one's allowance"
# A stranger straight to the server: what it claims is not believed.
statuses=$(for claimed in 198.51.100.1 198.51.100.2 198.51.100.3; do
    status_of "$STRANGER" "$direct" -H "X-Forwarded-For: $claimed"
    echo
done | tr '\n' ' ')
[[ $statuses == "200 200 429 " ]] || fail "a stranger claiming other addresses was answered $statuses"
grep -q " $FIRST_PLAYER GET /api/version 429 " "$out/server.log" || fail "the server's log lacks the first player's address"
grep -q " 198\.51\.100\." "$out/server.log" && fail "the server believed a stranger's claimed address"
# The operator's figures stay behind the proxy but for the machine itself.
[[ $(status_of "$SECOND_PLAYER" "https://127.0.0.1:$port/metrics") == 403 ]] || fail "the proxy shows /metrics to others"

if ((failures)); then
    echo "$failures failed" >&2
    exit 1
fi
echo "nginx with TLS before the server: every player an allowance of their own"
