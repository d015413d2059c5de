# Sourced by the deployment tests: kavelin-contentserver on loopback with a seeded content folder, and
# nginx with deploy/'s configuration in front of it, over TLS with a throw-away certificate authority.
# Before: `server` (the content server binary), `label` (the test's name for its messages) and
# `worker_connections`. After: `work` (removed at exit with the processes), `content` (the served
# kavelinapp/ folder), `upstream`, `port` and `base` (nginx's https address), `fail MESSAGE`, and
# KAVELIN_UPLOAD_PASSWORD exported.
# Runs as a normal user and as root (nginx's workers then run as www-data).
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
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
    echo "$label: $*" >&2
    for log in "$work/nginx/error.log" "$work/server.log"; do
        [ -f "$log" ] && { echo "--- $log" >&2; tail -n 20 "$log" >&2; }
    done
    exit 1
}

"$repo/deploy/make-test-certificate.sh" "$work/tls" >/dev/null
export KAVELIN_UPLOAD_PASSWORD="deploy-$RANDOM$RANDOM"
"$server" --seed "$work/content" >/dev/null
content="$work/content/kavelinapp"

# Behind nginx every connection comes from nginx's address: the per-address limit is nginx's.
# Its first line names the port it took; the pipe stays open for its whole run, so it can always write.
mkfifo "$work/announce"
"$server" --root "$work/content" --port 0 --max-connections-per-address 10000 \
    > "$work/announce" 2> "$work/server.log" &
pids+=($!)
exec 3<"$work/announce"
announcement=""
read -r announcement <&3 || true
upstream="${announcement#listening on http://}"
[ -n "$announcement" ] && [ "$upstream" != "$announcement" ] || fail "the content server did not start"

mkdir -p "$work/nginx"
worker_user=""
if [ "$(id -u)" -eq 0 ]; then
    worker_user="user $(id -u www-data >/dev/null 2>&1 && echo www-data || echo nobody nogroup);"
fi
# A free port is found by trying: nginx cannot be asked for one.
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
events { worker_connections $worker_connections; }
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
