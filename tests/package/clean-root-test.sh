#!/usr/bin/env bash
# The two packages installed on a clean Debian 12: mmdebstrap builds a minimal root (apt only) from
# Debian's mirror, apt installs both .debs into it without their recommendations (so the declared
# dependencies are all it gets), and inside-clean-root.sh runs the app and the content server there.
# The root is new on every run and discarded; only the downloaded packages are kept in CACHE_DIR,
# which apt checks against the fresh index like any download. Then the licence check runs on what the
# installed app mapped, and the screenshot it took is left in OUTPUT_DIR.
# Usage: clean-root-test.sh DEB_DIR CACHE_DIR OUTPUT_DIR
set -euo pipefail
debs="$(realpath "$1")"
cache="$(realpath -m "$2")"
output="$(realpath -m "$3")"
here="$(cd "$(dirname "$0")" && pwd)"
mkdir -p "$cache" "$output"
rm -rf "$output"/*
shopt -s nullglob
packages=("$debs"/kavelin_*.deb "$debs"/kavelin-contentserver_*.deb)
[ ${#packages[@]} -eq 2 ] || { echo "expected kavelin and kavelin-contentserver .debs in $debs" >&2; exit 1; }

# The paths apt installs from, as the root sees them.
inside="/tmp/kavelin/$(basename "${packages[0]}") /tmp/kavelin/$(basename "${packages[1]}")"
mmdebstrap --variant=apt --quiet --skip=essential/unlink \
    --setup-hook='mkdir -p "$1"/var/cache/apt/archives/' \
    --setup-hook="sync-in '$cache' /var/cache/apt/archives/" \
    --customize-hook='mkdir -p "$1"/tmp/kavelin' \
    --customize-hook="copy-in ${packages[*]} $here/inside-clean-root.sh $here/dial-144.scenario /tmp/kavelin" \
    --customize-hook="chroot \"\$1\" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $inside > \"\$1\"/tmp/kavelin/apt.log 2>&1 || { tail -n 30 \"\$1\"/tmp/kavelin/apt.log >&2; exit 1; }" \
    --customize-hook="sync-out /var/cache/apt/archives '$cache'" \
    --customize-hook='chroot "$1" bash /tmp/kavelin/inside-clean-root.sh' \
    --customize-hook="sync-out /tmp/kavelin/out '$output'" \
    bookworm /dev/null
"$here/check-licences.sh" "$output"
echo "screenshot of the installed app: $output/installed.png"
