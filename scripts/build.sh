#!/usr/bin/env bash
# Installs what is missing, then configures and builds one build folder.
# Usage: scripts/build.sh FOLDER [extra CMake options]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
folder="$1"
shift
cmake -S . -B "$folder" -DKAVELIN_WERROR=ON "$@" >/dev/null
cmake --build "$folder" -j "$(nproc)"
