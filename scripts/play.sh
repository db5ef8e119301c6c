#!/usr/bin/env bash
# Builds the release preset and starts the game in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset release
cmake --build --preset release -j "$(nproc)" --target vexa
# The menus come later; until then the game starts in the house itself.
exec ./build/release/app/vexa --scene Scene "$@"
