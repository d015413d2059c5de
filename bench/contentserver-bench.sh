#!/usr/bin/env bash
# Requests per second and 99th-percentile latency of kavelin-contentserver (POST, as the app asks)
# against nginx serving the same files by GET, on loopback, for two counter texts and a 20 KiB banner
# with 1, 16 and 64 connections. Each cell is the median of three runs, the two servers' runs taking
# turns; responses other than 2xx and socket errors are counted as failures. Both servers log every request to a file.
# wrk runs with a quarter of the cores, so the load generator does not starve the servers.
# Usage: bench/contentserver-bench.sh [SECONDS per run, default 5]. Installs wrk and nginx if missing.
set -euo pipefail
cd "$(dirname "$0")/.."
duration="${1:-5}"

for package in wrk nginx-light; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        sudo=""; [ "$(id -u)" -ne 0 ] && sudo="sudo"
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "$package" >/dev/null
    fi
done
scripts/build.sh release >/dev/null

work="$(mktemp -d)"
# nginx's workers drop root to another user, who must be able to read the files.
chmod 755 "$work"
worker_user=""
[ "$(id -u)" -eq 0 ] && worker_user="user $(id -u www-data >/dev/null 2>&1 && echo www-data || echo nobody nogroup);"
server_pid=""
nginx_pid=""
cleanup() {
    [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true
    [ -n "$nginx_pid" ] && kill "$nginx_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

server=build/contentserver/kavelin-contentserver
"$server" --seed "$work/content" >/dev/null
head -c 20480 /dev/urandom > "$work/content/kavelinapp/Banner20k.png"

export KAVELIN_UPLOAD_USERNAME=kavelin
KAVELIN_UPLOAD_PASSWORD="$(head -c 12 /dev/urandom | od -An -tx1 | tr -d ' \n')"
export KAVELIN_UPLOAD_PASSWORD
# Its request log goes to a file, as nginx's access log does.
"$server" --root "$work/content" --port 0 > "$work/server.out" 2> "$work/server.log" &
server_pid=$!
for _ in $(seq 100); do grep -q '^listening on ' "$work/server.out" 2>/dev/null && break; sleep 0.05; done
kavelin_url="$(sed -n 's/^listening on //p' "$work/server.out" | head -n 1)"

nginx_port=$((20000 + RANDOM % 20000))
mkdir -p "$work/nginx/logs"
cat > "$work/nginx/nginx.conf" <<CONF
$worker_user
daemon off;
worker_processes auto;
pid $work/nginx/nginx.pid;
error_log $work/nginx/logs/error.log;
events { worker_connections 4096; }
http {
    access_log $work/nginx/logs/access.log;
    client_body_temp_path $work/nginx/body;
    server {
        listen 127.0.0.1:$nginx_port;
        root $work/content;
    }
}
CONF
nginx -p "$work/nginx" -e "$work/nginx/logs/error.log" -c "$work/nginx/nginx.conf" &
nginx_pid=$!
for _ in $(seq 100); do [ -s "$work/nginx/nginx.pid" ] && break; sleep 0.05; done

cat > "$work/post.lua" <<LUA
wrk.method = "POST"
wrk.body = "username=kavelin&password=$KAVELIN_UPLOAD_PASSWORD"
wrk.headers["Content-Type"] = "application/x-www-form-urlencoded"
LUA

generator_threads=$(( $(nproc) / 4 > 0 ? $(nproc) / 4 : 1 ))

# One run: "requests/s p99-in-ms failures".
run() { # url connections [lua]
    local threads=$(( $2 < generator_threads ? $2 : generator_threads ))
    wrk -t"$threads" -c"$2" -d"${duration}s" --latency ${3:+-s "$3"} "$1" | awk '
        function ms(text) {
            if (text ~ /us$/) return substr(text, 1, length(text) - 2) / 1000
            if (text ~ /ms$/) return substr(text, 1, length(text) - 2) + 0
            if (text ~ /s$/) return substr(text, 1, length(text) - 1) * 1000
            return text + 0
        }
        /^ +99%/ { p99 = ms($2) }
        /Requests\/sec/ { rps = $2 }
        /Non-2xx or 3xx responses/ { failures += $NF }
        /Socket errors/ { for (i = 4; i <= NF; i += 2) failures += $i + 0 }
        END { printf "%s %.3f %d\n", rps, p99, failures }'
}

# The medians of three runs' requests/s and p99 (each on its own), with the failures of all three.
median() {
    local runs
    runs="$(cat)"
    printf '%s %s %s\n' "$(cut -d' ' -f1 <<<"$runs" | sort -g | sed -n 2p)" \
        "$(cut -d' ' -f2 <<<"$runs" | sort -g | sed -n 2p)" "$(awk '{ sum += $3 } END { print sum + 0 }' <<<"$runs")"
}

# Both servers' runs of a cell take turns, so a burst of other load on the machine hits both alike.
cell() { # file connections
    local ours=() theirs=()
    for _ in 1 2 3; do
        ours+=("$(run "$kavelin_url/kavelinapp/$1" "$2" "$work/post.lua")")
        theirs+=("$(run "http://127.0.0.1:$nginx_port/kavelinapp/$1" "$2")")
    done
    printf '%s %s\n' "$(printf '%s\n' "${ours[@]}" | median)" "$(printf '%s\n' "${theirs[@]}" | median)"
}

printf 'load before: %s\n\n' "$(cut -d' ' -f1-3 /proc/loadavg)"
printf '| file | conn. | ours req/s | nginx req/s | ratio | ours p99 ms | nginx p99 ms | p99 ratio | failures ours/nginx |\n'
printf '| --- | --- | --- | --- | --- | --- | --- | --- | --- |\n'
for file in updatenumber.txt adclickedamounts.txt Banner20k.png; do
    for connections in 1 16 64; do
        read -r ours ours_p99 ours_failures theirs theirs_p99 theirs_failures < <(cell "$file" "$connections")
        awk -v f="$file" -v c="$connections" -v a="$ours" -v b="$theirs" -v ap="$ours_p99" -v bp="$theirs_p99" \
            -v af="$ours_failures" -v bf="$theirs_failures" 'BEGIN {
            printf "| %s | %s | %.0f | %.0f | %.2f | %.2f | %.2f | %.2f | %d/%d |\n",
                f, c, a, b, a / b, ap, bp, (bp > 0 ? ap / bp : 0), af, bf }'
    done
done
printf '\nload after: %s; wrk threads at most %s of %s cores\n' "$(cut -d' ' -f1-3 /proc/loadavg)" \
    "$generator_threads" "$(nproc)"
