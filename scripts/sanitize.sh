#!/usr/bin/env bash
# Builds into build/sanitize with AddressSanitizer and UBSan, and runs the tests there. Options go to ctest.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/configure.sh sanitize build/sanitize
# The libraries behind the build's own tools keep their caches until the process ends.
ASAN_OPTIONS=detect_leaks=0 ninja -C build/sanitize
LSAN_OPTIONS="suppressions=$PWD/tests/leak_suppressions.txt" \
    ctest --test-dir build/sanitize -j "$(nproc)" --output-on-failure --no-tests=error -LE long "$@"
