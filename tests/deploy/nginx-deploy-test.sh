#!/usr/bin/env bash
# nginx with deploy/'s configuration in front of kavelin-contentserver on loopback, over TLS with a
# throw-away certificate authority: GETs are answered from the files, POSTs by the content server, and
# the app's first start (the real app, offscreen) goes through it, trusting the test authority alone.
# Usage: nginx-deploy-test.sh KAVELIN_CONTENTSERVER KAVELIN
set -euo pipefail
server="$1"
app="$2"
label="nginx deployment"
worker_connections=256
source "$(dirname "$0")/nginx-in-front.sh"
printf 'outside' > "$work/content/secret.txt"
ln -s ../secret.txt "$content/link.txt"

# What a request answers: "STATUS BODY".
answer() { # curl options...
    local body status
    body="$(mktemp -p "$work")"
    status="$(curl -s -o "$body" -w '%{http_code}' --cacert "$work/tls/ca.pem" "$@")" || true
    printf '%s %s' "$status" "$(cat "$body")"
}
status() { # curl options...
    curl -s -o /dev/null -w '%{http_code}' --cacert "$work/tls/ca.pem" "$@" || true
}
form="username=kavelin&password=$KAVELIN_UPLOAD_PASSWORD"
expect() { # WHAT EXPECTED ACTUAL
    [ "$3" = "$2" ] || fail "$1: answered '$3', expected '$2'"
}
expect "GET of a counter" "200 0,0,0" "$(answer "$base/kavelinapp/downloadamount.txt")"
expect "HEAD" "200" "$(status -I "$base/kavelinapp/updatenumber.txt")"
expect "POST of a read" "200 1" "$(answer -d "$form" "$base/kavelinapp/updatenumber.txt")"
expect "an update with a wrong password" "401 Unauthorized" \
    "$(answer -d "username=kavelin&password=guess&action=9,9,9" "$base/kavelinapp/updatedownloadamount.php")"
expect "a hidden file" "404" "$(status "$base/kavelinapp/.downloadamount.txt.a1b2c3")"
expect "a link out of the folder" "404" "$(status "$base/kavelinapp/link.txt")"
expect "a way out of the folder" "404" "$(status --path-as-is "$base/kavelinapp/..%2Fsecret.txt")"
expect "a body over the limit" "413" \
    "$(head -c 2000000 /dev/zero | status --data-binary @- "$base/kavelinapp/updatenumber.txt")"
grep -q 'POST /kavelinapp/updatenumber.txt 200' "$work/server.log" || fail "the POST did not reach the content server"
if grep -q 'GET ' "$work/server.log"; then fail "a GET reached the content server"; fi

# The app's first start through nginx: the terms of use are shown, the start's requests run. The run
# waits for what they leave: the update number, the installation counted and the three banners of the
# region, downloaded one after the other (the limits only bound a run that fails).
cat > "$work/start.scenario" <<SCRIPT
wait 60 until store UpdateNumber 1
wait 60 until store IsDownloadVerified 1
wait 60 until file "Musterbäckerei Gmunden.png"
wait 60 until file "Beispiel-Optik Gmunden.png"
wait 60 until file "Tischlerei Muster Gmunden.png"
dump $work/dump.json
quit
SCRIPT
# Qt 6.4 ignores SSL_CERT_FILE and SSL_CERT_DIR: it looks certificate authorities up in fixed folders
# (/etc/ssl/certs first). So the app runs in a mount namespace of its own, where that folder holds
# the test authority alone; verification stays on and nothing outside the namespace changes.
# Where no namespace may be made (a container without the privilege), the app's part is skipped.
if ! unshare --mount --map-root-user true 2>/dev/null; then
    echo "nginx deployment: passed without the app's start: no private mount namespace here"
    exit 77
fi
mkdir -p "$work/authorities"
cp "$work/tls/ca.pem" "$work/authorities/kavelin-test-ca.pem"
openssl rehash "$work/authorities"
cat > "$work/run-app.sh" <<RUN
mount --bind "$work/authorities" /etc/ssl/certs || exit 90
exec "\$@"
RUN
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work" unshare --mount --map-root-user bash "$work/run-app.sh" \
    timeout 120 "$app" --data-dir "$work/app" --server-url "$base" --script "$work/start.scenario" \
    > "$work/app.out" 2>&1 || { cat "$work/app.out" >&2; fail "the app's run failed"; }
dump="$work/dump.json"
[ -f "$dump" ] || fail "no dump"
grep -q '"UpdateNumber": "1"' "$dump" || fail "update number not stored: $(grep -F '"log"' -A8 "$dump")"
grep -qF '"files": ["Beispiel-Optik Gmunden.png", "Kavelin.png", "Musterbäckerei Gmunden.png", "Tischlerei Muster Gmunden.png"]' \
    "$dump" || fail "banners not stored: $(grep -F '"files"' "$dump")"
if grep -q '^ *\["error",' "$dump"; then fail "the app logged errors: $(grep '^ *\["error",' "$dump")"; fi
# The desktop's system is none the count knows: its installation raises no counter, but it is sent.
for path in regionen.txt inserenten.txt Kavelin.png incrementdownloadamount.php; do
    grep -q "POST /kavelinapp/$path 200" "$work/server.log" || fail "the app's POST of $path did not arrive"
done
grep -q '"POST /kavelinapp/regionen.txt HTTP/[0-9.]*" 200' "$work/nginx/access.log" ||
    fail "the app's requests did not pass through nginx"
echo "nginx deployment: passed on port $port as $(id -un)"
