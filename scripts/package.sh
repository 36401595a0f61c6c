#!/usr/bin/env bash
# Sets up the machine, builds a Release and makes build/package/goldforge_<version>_<arch>.deb. Arguments
# go to CMake's configure step (CI adds warnings as errors, ccache and the tests).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh package
mkdir -p build/logs
# Debian keeps games in /usr/games; their data, icons, desktop entry and manual page under /usr/share.
cmake -S . -B build/package -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_INSTALL_BINDIR=games -DGOLDFORGE_TESTS=OFF -DGOLDFORGE_BENCH=OFF "$@" >build/logs/package-configure.log
cmake --build build/package --target goldforge goldforge_icons goldforge_option_docs goldforge_changelog
rm -f build/package/goldforge_*.deb
(cd build/package && cpack -G DEB >../logs/cpack.log)
ls build/package/goldforge_*.deb
