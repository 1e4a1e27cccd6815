#!/usr/bin/env bash
# Configures a preset's build folder: scripts/configure.sh PRESET FOLDER [cmake options]. Does nothing when the
# folder is configured and the presets have not changed since, so that a changed preset reaches old checkouts.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=$1 folder=$2
shift 2

if [ $# -gt 0 ] || [ ! -f "$folder/build.ninja" ] || [ CMakePresets.json -nt "$folder/CMakeCache.txt" ]; then
    cmake --preset "$preset" "$@"
fi
