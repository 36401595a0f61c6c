#!/usr/bin/env bash
# Builds the card file reader's fuzz target with clang and runs it for SECONDS (default 60), starting from
# the shipped card list and the refused shapes. A crash, a leak or an input that hangs fails the command.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
mkdir -p build/logs
# Its files compiled 32 to a batch, as CI builds everything.
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGOLDFORGE_FUZZ=ON \
  -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=32 >build/logs/fuzz-configure.log
cmake --build build/fuzz -j "$(nproc)"
corpus=build/fuzz/corpus
rm -rf "$corpus" && mkdir -p "$corpus"
cp assets/cards.xml "$corpus/"
log=build/fuzz/fuzz.log
status=0
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  build/fuzz/fuzz/card_reader_fuzz -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -dict=fuzz/card_reader.dict -print_final_stats=1 -artifact_prefix=build/fuzz/ \
  "$corpus" fuzz/card_reader_seeds >"$log" 2>&1 || status=$?
if [ "$status" -ne 0 ]; then
  tail -n 80 "$log"
  echo "card reader fuzzing failed (status $status); the input is saved under build/fuzz/"
  exit "$status"
fi
grep -E "^(Done|stat::number_of_executed_units)" "$log"
