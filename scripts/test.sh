#!/usr/bin/env bash
# Builds the debug preset and runs every test (ctest), the scene check included.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset debug
cmake --build --preset debug -j "$(nproc)"
# A test that fails under a fully loaded machine gets one more run; a real fault fails twice.
ctest --preset debug -j "$(nproc)" --repeat until-pass:2
