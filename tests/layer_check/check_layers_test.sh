#!/usr/bin/env bash
# Builds a small tree with an upward include or call of each kind planted in it, and expects the layer check to
# fail on it, naming each of them and nothing else.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake -S "$here/fixture" -B "$work" -G Ninja >/dev/null
ninja -C "$work" >/dev/null
if "$here/../../scripts/check_layers.sh" "$work" "$here/fixture" 2>"$work/report"; then
    echo "The layer check passed a tree that reaches up." >&2
    exit 1
fi
diff -u - "$work/report" <<'REPORT'
Includes that reach a higher layer:
src/engine/angles.cpp:2: engine (row 1) includes src/progress/saving.h (row 3)
src/engine/clock.cpp:4: engine (row 1) includes src/progress/saving.h (row 3)
src/toolkit/button.h:4: toolkit (row 2) includes src/data/table.h (row 3)
Headers of a higher layer that the compiler read:
src/engine/angles.cpp (row 1) reads src/progress/saving.h (row 3)
src/engine/clock.cpp (row 1) reads src/progress/saving.h (row 3)
src/engine/macro.cpp (row 1) reads src/progress/saving.h (row 3)
Calls that reach a higher layer's library:
engine uses PlayerProgress::SaveProgress(), defined only in model
REPORT
