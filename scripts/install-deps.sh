#!/usr/bin/env bash
# Installs what Goldforge needs on Debian 12: `play` (the default) what building and playing need,
# `package` that and what making the .deb needs, `test` everything the test suite, the sanitizer and
# fuzzing builds, the benchmarks and the package checks need.
set -euo pipefail
play=(build-essential cmake ninja-build libsdl2-dev libsdl2-mixer-dev libpng-dev libsqlite3-dev libpugixml-dev)
package=("${play[@]}" file)
test=("${package[@]}" ccache pkg-config libsdl2-image-dev libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xdotool desktop-file-utils groff-base clang libclang-rt-14-dev lintian appstream)
case ${1:-play} in
  play) packages=("${play[@]}") ;;
  package) packages=("${package[@]}") ;;
  test) packages=("${test[@]}") ;;
  *) echo "usage: $0 [play|package|test]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

# Root installs; anyone else through sudo when it can be used here: without asking, or by asking for a
# password on this terminal. Otherwise say what is missing and how to install it, and stop.
sudo=()
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null && { sudo -n true 2>/dev/null || { [ -t 0 ] && sudo -v 2>/dev/null; }; }; then
    sudo=(sudo)
  else
    echo "Goldforge needs these packages, which are not installed: ${missing[*]}" >&2
    echo "Install them as root, then run this again:" >&2
    echo "  su -c 'apt-get update && apt-get install -y ${missing[*]}'" >&2
    exit 1
  fi
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q "${missing[@]}"
