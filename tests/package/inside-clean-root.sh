#!/bin/bash
# Runs in the clean root, after apt installed the two packages: the app and the content server from
# /usr, with nothing but what the packages declared. Writes what the host checks to /tmp/kavelin/out.
# Usage: inside-clean-root.sh (in the chroot, from /tmp/kavelin)
set -euo pipefail
cd /tmp/kavelin
mkdir -p out
fail() { echo "clean root: $*" >&2; exit 1; }
export QT_QPA_PLATFORM=offscreen HOME=/tmp/kavelin/home XDG_RUNTIME_DIR=/tmp/kavelin/runtime
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# The packages' files and what the content server's maintainer script made.
for file in /usr/bin/kavelin /usr/bin/kavelin-contentserver /usr/share/applications/at.kavelin.Kavelin.desktop \
    /usr/share/metainfo/at.kavelin.Kavelin.metainfo.xml /usr/share/icons/hicolor/scalable/apps/at.kavelin.Kavelin.svg \
    /lib/systemd/system/kavelin-contentserver.service /usr/share/kavelin-contentserver/kavelin-nginx.conf.in; do
    [ -e "$file" ] || fail "$file is not installed"
done
id kavelin >/dev/null || fail "no user kavelin"
credentials="$(stat -c '%a %U %s' /etc/kavelin/credentials)"
[ "$credentials" = "600 kavelin 0" ] || fail "/etc/kavelin/credentials is '$credentials', not empty, mode 600, owned by kavelin"

# A first start that dials 144 (every file the loader maps recorded for the licence check), a
# screenshot of the installed app on the way.
LD_DEBUG=files LD_DEBUG_OUTPUT=out/ld kavelin --data-dir data --script dial-144.scenario > out/dump.json 2> out/app.log ||
    { cat out/app.log >&2; fail "the dial scenario failed"; }
grep -q '"urls": \["tel://144"\]' out/dump.json || fail "the dump's urls are not tel://144"
cp installed.png out/
kavelin --data-dir data --export-card out/Notfallkarte.pdf > out/card.log 2>&1 || { cat out/card.log >&2; fail "--export-card failed"; }
[ "$(head -c 5 out/Notfallkarte.pdf)" = "%PDF-" ] || fail "--export-card wrote no PDF"

# The content server: a seeded folder and one GET, the password from the environment.
kavelin-contentserver --seed content > /dev/null
mkfifo announce
KAVELIN_UPLOAD_PASSWORD="clean-root-$RANDOM$RANDOM" kavelin-contentserver --root content --port 0 > announce 2> out/server.log &
server=$!
trap 'kill $server 2>/dev/null || true' EXIT
exec 4< announce
read -r -t 30 first <&4 || fail "the content server announced no port"
port="${first##*:}"
exec 3<> "/dev/tcp/127.0.0.1/$port"
printf 'GET /kavelinapp/regionen.txt HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n' >&3
cat <&3 > out/regionen.http
head -n 1 out/regionen.http | grep -q '^HTTP/1.1 200' || fail "GET regionen.txt: $(head -n 1 out/regionen.http)"
cmp -s <(sed '1,/^\r$/d' out/regionen.http) content/kavelinapp/regionen.txt || fail "GET regionen.txt returned another body"
echo "clean root: the app dialled tel://144, wrote its card, and the content server answered a GET"
