#!/usr/bin/env bash
# Builds the named targets, or everything, into build/. Does nothing when all is current.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install_packages.sh
scripts/configure.sh release build
ninja -C build "$@"
