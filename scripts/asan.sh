#!/usr/bin/env bash
# Builds the asan preset (AddressSanitizer, UndefinedBehaviorSanitizer, LeakSanitizer) and runs
# every test under it. The test preset names the leak suppressions (tests/lsan.supp: the GL
# driver's own allocations, nothing of ours).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset asan
cmake --build --preset asan -j "$(nproc)"
ctest --preset asan -j "$(nproc)"
