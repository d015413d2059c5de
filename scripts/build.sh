#!/usr/bin/env bash
# Installs what is missing, then configures and builds one build preset of CMakePresets.json:
# release (build/) or asan (build-asan/).
# Usage: scripts/build.sh PRESET [extra CMake options]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
preset="$1"
shift
cmake --preset "$preset" "$@" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)"
