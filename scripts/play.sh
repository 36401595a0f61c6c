#!/usr/bin/env bash
# Sets up the machine, builds Goldforge and plays it. Arguments go to the game (try --help).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh play
mkdir -p build/logs
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DGOLDFORGE_TESTS=OFF -DGOLDFORGE_BENCH=OFF \
  >build/logs/release-configure.log
cmake --build build/release --target goldforge
exec build/release/goldforge "$@"
