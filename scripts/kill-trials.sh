#!/usr/bin/env bash
# Kills the headless game at random moments a hundred times (or TRIALS times) on one save and prints
# what the kills cost: damaged saves, and gold lost in flight between the forge, the belt and the coffer.
# Needs the normal build: cmake -S . -B build/test && cmake --build build/test
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD:-build/test}
GOLDFORGE_KILL_TRIALS=${TRIALS:-100} "$build/goldforge_tests" --gtest_filter='KillTest.*' --gtest_brief=1
