#!/usr/bin/env bash
# Makes a throw-away certificate authority and a server certificate for 127.0.0.1 and localhost that it
# signed, for tests on loopback: FOLDER/ca.pem (to trust), FOLDER/server.pem and FOLDER/server.key.
# Never for real users: they need a certificate from a public authority (for example Let's Encrypt).
# Usage: deploy/make-test-certificate.sh FOLDER
set -euo pipefail
folder="${1:?usage: make-test-certificate.sh FOLDER}"
mkdir -p "$folder"
cd "$folder"
openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=Kavelin test CA" \
    -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign,cRLSign" \
    -keyout ca.key -out ca.pem 2>/dev/null
openssl req -newkey rsa:2048 -nodes -subj "/CN=127.0.0.1" -keyout server.key -out server.csr 2>/dev/null
printf '%s\n' "basicConstraints=CA:FALSE" "keyUsage=critical,digitalSignature,keyEncipherment" \
    "extendedKeyUsage=serverAuth" "subjectAltName=IP:127.0.0.1,DNS:localhost" > server.ext
openssl x509 -req -in server.csr -CA ca.pem -CAkey ca.key -CAcreateserial -days 2 -extfile server.ext \
    -out server.pem 2>/dev/null
rm -f server.csr server.ext ca.srl ca.key
chmod 600 server.key
