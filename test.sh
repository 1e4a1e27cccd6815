#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. They need no display, sound card or network.
# Options go to ctest.
set -euo pipefail
cd "$(dirname "$0")"

scripts/build.sh
ctest --test-dir build -j "$(nproc)" --output-on-failure --no-tests=error "$@"
