#!/usr/bin/env bash
# Sets up the machine, then: a Release build with GCC and warnings as errors that runs the whole test
# suite and makes the .deb (checked by lintian and AppStream, and installed and removed again when run
# as root); a project that builds the game as its subproject; a build with Clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, warnings as errors too, that runs the suite again; ThreadSanitizer, with
# Clang too, on the tests of games at once on several threads; and, beside those two, a minute of
# fuzzing the card file reader. Any of them failing fails the command.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
jobs=$(nproc)
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
# What the tools say that nobody reads goes into logs here, where a failed step can be looked into.
logs=build/logs
mkdir -p "$logs"
# ccache keeps the objects of one run for the next, wherever the tree is.
export CCACHE_BASEDIR=$PWD
# Each target's files are compiled 32 to a batch, one compiler run a batch, so the headers they
# share are parsed once a batch rather than once a file: that halves every build here.
strict=(-DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DCMAKE_CXX_COMPILER_LAUNCHER=ccache
  -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=32)

echo "== Release build with GCC, and the package from it"
scripts/package.sh "${strict[@]}" -DGOLDFORGE_TESTS=ON -DGOLDFORGE_BENCH=ON
cmake --build build/package -j "$jobs"
ctest --test-dir build/package --output-on-failure -j "$jobs"
deb=$(ls build/package/goldforge_*.deb)
lintian --fail-on error "$deb"
appstreamcli validate --no-net build/package/*.metainfo.xml
if [ "$(id -u)" -eq 0 ]; then
  apt-get install -y -q "./$deb" >"$logs/apt-install.log"
  /usr/games/goldforge --version
  man -w goldforge >"$logs/man.log"
  apt-get remove -y -q goldforge >"$logs/apt-remove.log"
  [ ! -e /usr/games/goldforge ] || { echo "removing the package left /usr/games/goldforge"; exit 1; }
fi

echo "== the game as another project's subproject"
# Unoptimised: the point is that the game builds and plays as a part. Its batches of files sit in
# another folder than the Release build's, so ccache has none of them.
cmake -S .ci/consumer -B build/consumer -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O0 \
  "${strict[@]}" >"$logs/consumer-configure.log"
cmake --build build/consumer -j "$jobs" --target consumer
build/consumer/consumer --seed 1 >build/consumer/summary.json

echo "== Clang build with AddressSanitizer and UndefinedBehaviorSanitizer, and fuzzing"
# The game at -O1 and its tests unoptimised (CMakeLists.txt), with line tables only so that reports
# still name lines: the whole suite takes less time than an unoptimised build took without its few
# longest tests (the plays of hours of game time), and the build little more.
CXX=clang++ cmake -S . -B build/sanitize-clang -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -gline-tables-only" -DGOLDFORGE_SANITIZE=ON -DGOLDFORGE_BENCH=OFF \
  "${strict[@]}" >"$logs/sanitize-configure.log"
cmake --build build/sanitize-clang -j "$jobs"
# The card file reader is fuzzed for a minute beside the suite, on what the suite's longest tests leave
# idle.
scripts/fuzz.sh 60 > build/fuzz.out 2>&1 &
fuzzing=$!
status=0
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build/sanitize-clang --output-on-failure -j "$jobs" || status=$?

echo "== ThreadSanitizer: two games at once on two threads"
# With Clang: GCC 12 at -O1 under ThreadSanitizer reports false uninitialised reads in string copies.
# A failure here still waits for the fuzzing and shows its result.
{
  CXX=clang++ cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS_DEBUG="-O1 -gline-tables-only" -DGOLDFORGE_TSAN=ON "${strict[@]}" >"$logs/tsan-configure.log" &&
    cmake --build build/tsan -j "$jobs" --target goldforge_thread_tests &&
    TSAN_OPTIONS=halt_on_error=1 build/tsan/goldforge_thread_tests
} || status=$?

echo "== fuzzing the card file reader for a minute"
wait "$fuzzing" || status=$?
cat build/fuzz.out
exit "$status"
