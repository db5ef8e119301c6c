#!/usr/bin/env bash
# Builds the debug preset and runs every test (ctest), the scene check included. Each test runs
# once: one that fails under a loaded machine is a fault to mend, not to retry.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset debug
cmake --build --preset debug -j "$(nproc)"
ctest --preset debug -j "$(nproc)"
