#!/usr/bin/env bash
# Formats the sources. With --check it changes nothing and fails on what it would change. The version is named,
# the one that goes with the compiler, so that a newer default cannot reformat the tree.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(-i)
[ "${1:-}" != --check ] || mode=(--dry-run --Werror)
find src tools tests bench \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -P "$(nproc)" -n 40 clang-format-16 "${mode[@]}"
