#!/usr/bin/env bash
# Builds the release preset and starts the game in a window, at the splash as on a phone
# (`--scene Scene` starts in the house itself).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset release
cmake --build --preset release -j "$(nproc)" --target vexa
exec ./build/release/app/vexa "$@"
