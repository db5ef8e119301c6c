#!/usr/bin/env bash
# Builds the libFuzzer harnesses (clang, the fuzz preset) and runs each for SECONDS (default 60),
# all at once. usage: scripts/fuzz.sh [SECONDS] [NAME...]   (names: scene settings scenario)
# Inputs that grow coverage collect in build/fuzz/corpus/NAME; a crash is written to
# build/fuzz/crashes/NAME-* and fails the run (replay: build/fuzz/fuzz/fuzz_NAME FILE).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
names=("$@")
[ ${#names[@]} -gt 0 ] || names=(scene settings scenario)
cmake --preset fuzz
cmake --build --preset fuzz -j "$(nproc)"
pids=()
for n in "${names[@]}"; do
  mkdir -p "build/fuzz/corpus/$n" build/fuzz/crashes build/fuzz/logs
  "build/fuzz/fuzz/fuzz_$n" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 \
    -dict="fuzz/$n/$n.dict" -artifact_prefix="build/fuzz/crashes/$n-" -print_final_stats=1 \
    "build/fuzz/corpus/$n" "fuzz/$n/corpus" >"build/fuzz/logs/$n.log" 2>&1 &
  pids+=($!)
done
status=0
for i in "${!names[@]}"; do
  n=${names[$i]}
  if wait "${pids[$i]}"; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "build/fuzz/logs/$n.log" | grep -o '[0-9]*$' || true)
    echo "fuzz $n: ${seconds} s, ${runs:-?} runs, no crash"
  else
    echo "fuzz $n: FAILED (build/fuzz/logs/$n.log):"
    tail -n 40 "build/fuzz/logs/$n.log"
    status=1
  fi
done
exit $status
