#!/usr/bin/env bash
# The counter increments through nginx with deploy/'s configuration, over TLS with a throw-away
# certificate authority: fifty clients raising the installation and click counts 2,000 times together
# leave exactly 2,000 in each count file, and refusals keep their status on the way through.
# Usage: nginx-increment-test.sh KAVELIN_CONTENTSERVER
set -euo pipefail
server="$1"
label="nginx increments"
worker_connections=1024
source "$(dirname "$0")/nginx-in-front.sh"
clients=50
per_client=40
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
