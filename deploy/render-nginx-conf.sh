#!/usr/bin/env bash
# Writes the nginx configuration of a Kavelin content server to standard output.
# Usage: deploy/render-nginx-conf.sh CONTENT_ROOT CERTIFICATE KEY [LISTEN] [UPSTREAM] [SERVER_NAME]
#   CONTENT_ROOT  the folder that holds kavelinapp/ (the --root of kavelin-contentserver)
#   CERTIFICATE   the certificate chain (PEM), KEY its private key
#   LISTEN        nginx's address and port (default 443)
#   UPSTREAM      where kavelin-contentserver listens (default 127.0.0.1:8080)
#   SERVER_NAME   the host name the app's server URL names (default _ : any)
set -euo pipefail
if [ $# -lt 3 ]; then
    sed -n '3,9s/^# \{0,1\}//p' "$0" >&2
    exit 2
fi
escape() { printf '%s' "$1" | sed 's/[\\&|]/\\&/g'; }
sed -e "s|@CONTENT_ROOT@|$(escape "$1")|" \
    -e "s|@CERTIFICATE@|$(escape "$2")|" \
    -e "s|@CERTIFICATE_KEY@|$(escape "$3")|" \
    -e "s|@LISTEN@|$(escape "${4:-443}")|" \
    -e "s|@UPSTREAM@|$(escape "${5:-127.0.0.1:8080}")|" \
    -e "s|@SERVER_NAME@|$(escape "${6:-_}")|" \
    "$(dirname "$0")/kavelin-nginx.conf.in"
