#!/usr/bin/env bash
# Builds the test programs of the layers that run work on threads of their own into build/threads with
# ThreadSanitizer, and runs them there. The tools that run during the build are made without it. Options go to
# ctest.
set -euo pipefail
cd "$(dirname "$0")/.."

layers=(engine platform data services support progress)
scripts/configure.sh threads build/threads
ninja -C build/threads "${layers[@]/%/_tests}"
ctest --test-dir build/threads -j "$(nproc)" --output-on-failure --no-tests=error -LE long \
    -R "^($(IFS='|'; echo "${layers[*]}"))\\." "$@"
