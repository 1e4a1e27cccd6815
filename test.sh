#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. They need no display, sound card or network.
# With --long it runs the long plays and the fuzzers instead, over all cores, which takes a while. Other options
# go to ctest.
set -euo pipefail
cd "$(dirname "$0")"

if [ "${1:-}" = --long ]; then
    shift
    exec scripts/long.sh "$@"
fi
scripts/build.sh
ctest --test-dir build -j "$(nproc)" --output-on-failure --no-tests=error -LE long "$@"
