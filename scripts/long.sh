#!/usr/bin/env bash
# The long checks: every shipped puzzle solved by taps, a new player's road to every family, two million
# frames of random play under AddressSanitizer and UBSan, a thousand kills mid-play, and each fuzzer for a
# few seconds. Builds what they need, then runs them all over every core; ctest shows the progress. Options
# go to ctest, such as -R long.kills to run one kind.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build.sh
scripts/configure.sh sanitize build/sanitize
ASAN_OPTIONS=detect_leaks=0 ninja -C build/sanitize brimvast-plays
scripts/configure.sh fuzz build/fuzz
ninja -C build/fuzz fuzzers

LSAN_OPTIONS="suppressions=$PWD/tests/leak_suppressions.txt" \
    ctest --test-dir build -j "$(nproc)" --output-on-failure --no-tests=error -L long "$@"
