#!/usr/bin/env bash
# The counter increments through nginx with deploy/'s configuration, over TLS with a throw-away
# certificate authority: fifty clients raising the installation and click counts 2,000 times together
# leave exactly 2,000 in each count file, and refusals keep their status on the way through.
# Usage: nginx-increment-test.sh KAVELIN_CONTENTSERVER
set -euo pipefail
server="$1"
repo="$(cd "$(dirname "$0")/../.." && pwd)"
work="$(mktemp -d)"
chmod 755 "$work"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "nginx increments: $*" >&2
    for log in "$work/nginx/error.log" "$work/server.log"; do
        [ -f "$log" ] && { echo "--- $log" >&2; tail -n 20 "$log" >&2; }
    done
    exit 1
}
clients=50
per_client=40

"$repo/deploy/make-test-certificate.sh" "$work/tls" >/dev/null
export KAVELIN_UPLOAD_PASSWORD="increment-$RANDOM$RANDOM"
"$server" --seed "$work/content" >/dev/null
content="$work/content/kavelinapp"

# Behind nginx every connection comes from nginx's address: the per-address limit is nginx's.
"$server" --root "$work/content" --port 0 --max-connections-per-address 10000 \
    > "$work/server.out" 2> "$work/server.log" &
pids+=($!)
# Ready once it prints its address; it prints nothing else.
for _ in $(seq 200); do grep -q '^listening on ' "$work/server.out" 2>/dev/null && break; sleep 0.05; done
upstream="$(sed -n 's|^listening on http://||p' "$work/server.out" | head -n 1)"
[ -n "$upstream" ] || fail "the content server did not start"

mkdir -p "$work/nginx"
worker_user=""
if [ "$(id -u)" -eq 0 ]; then
    worker_user="user $(id -u www-data >/dev/null 2>&1 && echo www-data || echo nobody nogroup);"
fi
# A free port is found by trying: nginx cannot be asked for one. nginx is ready when it answers.
port=""
for _ in $(seq 20); do
    candidate=$((20000 + RANDOM % 40000))
    "$repo/deploy/render-nginx-conf.sh" "$work/content" "$work/tls/server.pem" "$work/tls/server.key" \
        "127.0.0.1:$candidate" "$upstream" > "$work/nginx/kavelin.conf"
    cat > "$work/nginx/nginx.conf" <<CONF
$worker_user
daemon off;
worker_processes 2;
pid $work/nginx/nginx.pid;
error_log $work/nginx/error.log;
events { worker_connections 1024; }
http {
    access_log $work/nginx/access.log;
    client_body_temp_path $work/nginx/body;
    proxy_temp_path $work/nginx/proxy;
    fastcgi_temp_path $work/nginx/fastcgi;
    uwsgi_temp_path $work/nginx/uwsgi;
    scgi_temp_path $work/nginx/scgi;
    include $work/nginx/kavelin.conf;
}
CONF
    nginx -p "$work/nginx" -e "$work/nginx/error.log" -c "$work/nginx/nginx.conf" &
    nginx_pid=$!
    for _ in $(seq 100); do
        curl -s -o /dev/null --cacert "$work/tls/ca.pem" "https://127.0.0.1:$candidate/" && break
        kill -0 "$nginx_pid" 2>/dev/null || break
        sleep 0.05
    done
    if kill -0 "$nginx_pid" 2>/dev/null; then
        pids+=("$nginx_pid")
        port="$candidate"
        break
    fi
    wait "$nginx_pid" 2>/dev/null || true
done
[ -n "$port" ] || fail "nginx did not start"
base="https://127.0.0.1:$port"
form="username=kavelin&password=$KAVELIN_UPLOAD_PASSWORD"

status() { # curl options...
    curl -s -o /dev/null -w '%{http_code}' --cacert "$work/tls/ca.pem" "$@" || true
}
expect() { # WHAT EXPECTED ACTUAL
    [ "$3" = "$2" ] || fail "$1: answered '$3', expected '$2'"
}

# Each client is one curl on one kept-alive connection, raising both counts in turn; each writes the
# statuses it got, one a line.
client() { # NUMBER
    local arguments=()
    for _ in $(seq "$per_client"); do
        arguments+=(--next -s -o /dev/null -w '%{http_code}\n' --cacert "$work/tls/ca.pem"
            --data-urlencode "system=Android 14" -d "$form" "$base/kavelinapp/incrementdownloadamount.php"
            --next -s -o /dev/null -w '%{http_code}\n' --cacert "$work/tls/ca.pem"
            --data-urlencode "name=Inserent $1" -d "$form" "$base/kavelinapp/incrementadclickedamount.php")
    done
    curl "${arguments[@]:1}" > "$work/statuses.$1" || true
}
running=()
for number in $(seq "$clients"); do
    client "$number" &
    running+=($!)
done
for pid in "${running[@]}"; do wait "$pid"; done

total=$((clients * per_client))
answered="$(cat "$work"/statuses.* | grep -c '^200$' || true)"
expect "increments answered 200" "$((2 * total))" "$answered"
expect "installations" "$total,0,0" "$(cat "$content/downloadamount.txt")"
clicks="$(cat "$content/adclickedamounts.txt")"
expect "advertisers counted" "$clients" "$(printf '%s' "$clicks" | tr ';' '\n' | grep -c "^Inserent [0-9]*,$per_client$" || true)"
expect "clicks" "$total" "$(printf '%s' "$clicks" | tr ';' '\n' | awk -F, '{ sum += $2 } END { print sum }')"

expect "a malformed name" "400" \
    "$(status --data-urlencode "name=Pongau;Lungau" -d "$form" "$base/kavelinapp/incrementregionamount.php")"
expect "a wrong password" "401" \
    "$(status -d "username=kavelin&password=guess&name=Pongau" "$base/kavelinapp/incrementregionamount.php")"
# Installed apps still post the whole text.
expect "a whole-text post" "200" \
    "$(status -d "$form&action=Pongau,3" "$base/kavelinapp/updateregionamounts.php")"
expect "an increment after it" "200" \
    "$(status -d "$form&name=Pongau" "$base/kavelinapp/incrementregionamount.php")"
expect "the region count" "Pongau,4" "$(cat "$content/regionamounts.txt")"
echo "nginx increments: passed on port $port, $total of each counted"
