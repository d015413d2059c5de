#!/usr/bin/env bash
# Requests per second of kavelin-contentserver (POST, as the app asks) against nginx serving the same
# files by GET, on loopback, for updatenumber.txt and a 20 KiB banner with 1, 16 and 64 connections.
# Usage: bench/contentserver-bench.sh [SECONDS per run, default 5]. Installs wrk and nginx if missing.
set -euo pipefail
cd "$(dirname "$0")/.."
duration="${1:-5}"

for package in wrk nginx; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        sudo=""; [ "$(id -u)" -ne 0 ] && sudo="sudo"
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "$package" >/dev/null
    fi
done
scripts/build.sh release >/dev/null

work="$(mktemp -d)"
server_pid=""
nginx_pid=""
cleanup() {
    [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true
    [ -n "$nginx_pid" ] && kill "$nginx_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

server=build/contentserver/kavelin-contentserver
"$server" --seed "$work/content" >/dev/null
head -c 20480 /dev/urandom > "$work/content/kavelinapp/Banner20k.png"

export KAVELIN_UPLOAD_USERNAME=kavelin
KAVELIN_UPLOAD_PASSWORD="$(head -c 12 /dev/urandom | od -An -tx1 | tr -d ' \n')"
export KAVELIN_UPLOAD_PASSWORD
"$server" --root "$work/content" --port 0 > "$work/server.out" 2>/dev/null &
server_pid=$!
for _ in $(seq 100); do grep -q '^listening on ' "$work/server.out" 2>/dev/null && break; sleep 0.05; done
kavelin_url="$(sed -n 's/^listening on //p' "$work/server.out" | head -n 1)"

nginx_port=$((20000 + RANDOM % 20000))
mkdir -p "$work/nginx/logs"
cat > "$work/nginx/nginx.conf" <<CONF
daemon off;
worker_processes auto;
pid $work/nginx/nginx.pid;
error_log $work/nginx/logs/error.log;
events { worker_connections 1024; }
http {
    access_log off;
    server {
        listen 127.0.0.1:$nginx_port;
        root $work/content;
    }
}
CONF
nginx -p "$work/nginx" -c "$work/nginx/nginx.conf" &
nginx_pid=$!
sleep 0.5

cat > "$work/post.lua" <<LUA
wrk.method = "POST"
wrk.body = "username=kavelin&password=$KAVELIN_UPLOAD_PASSWORD"
wrk.headers["Content-Type"] = "application/x-www-form-urlencoded"
LUA

rps() { # url connections [lua]
    local threads=$(( $2 < $(nproc) ? $2 : $(nproc) ))
    wrk -t"$threads" -c"$2" -d"${duration}s" ${3:+-s "$3"} "$1" | awk '/Requests\/sec/ {print $2}'
}

printf '| file | connections | kavelin-contentserver (POST) req/s | nginx (GET) req/s | ratio |\n'
printf '| --- | --- | --- | --- | --- |\n'
for file in updatenumber.txt Banner20k.png; do
    for connections in 1 16 64; do
        ours="$(rps "$kavelin_url/kavelinapp/$file" "$connections" "$work/post.lua")"
        theirs="$(rps "http://127.0.0.1:$nginx_port/kavelinapp/$file" "$connections")"
        ratio="$(awk -v a="$ours" -v b="$theirs" 'BEGIN { printf "%.2f", a / b }')"
        printf '| %s | %s | %s | %s | %s |\n' "$file" "$connections" "$ours" "$theirs" "$ratio"
    done
done
