#!/usr/bin/env bash
# Installs what is missing, then configures and builds one build preset of CMakePresets.json:
# release (build/) or asan (build-asan/).
# Usage: scripts/build.sh PRESET [extra CMake options]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
preset="$1"
shift
# The build runs CMake again by itself when a CMakeLists.txt changes, so a folder is configured only
# when it is new, the presets changed or options are given. CMake refuses a folder configured by
# another generator: one left from the time the presets used Makefiles is configured afresh.
folder=build
[ "$preset" = asan ] && folder=build-asan
cache="$folder/CMakeCache.txt"
if [ -f "$cache" ] && ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$cache"; then
    cmake --preset "$preset" --fresh "$@" >/dev/null
elif [ ! -f "$cache" ] || [ CMakePresets.json -nt "$cache" ] || [ $# -gt 0 ]; then
    cmake --preset "$preset" "$@" >/dev/null
fi
cmake --build --preset "$preset" -j "$(nproc)"
