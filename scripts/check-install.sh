#!/usr/bin/env bash
# Installs a build into a scratch prefix and checks what a desktop sees: the desktop entry validates,
# the icons have their sizes, and the game runs from the installed tree after the tree was moved, with
# its built-in card list and with the installed copy.
# Usage: scripts/check-install.sh BUILD_FOLDER [BINDIR]; BINDIR is the program's folder under the prefix
# (bin, or games in a package build).
set -euo pipefail
build=$1
bindir=${2:-bin}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cmake --install "$build" --prefix "$scratch/first place" >"$scratch/install.log"
prefix="$scratch/moved prefix"
mv "$scratch/first place" "$prefix"

entry="$prefix/share/applications/goldforge.desktop"
desktop-file-validate "$entry"
grep -qx 'Exec="'"$scratch"'/first place/'"$bindir"'/goldforge"' "$entry" ||
  { echo "the desktop entry does not start the installed binary:"; grep '^Exec' "$entry"; exit 1; }

# A PNG's width and height are the big-endian words at bytes 16 and 20.
for size in 32 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/goldforge.png"
  read -r width height < <(od -An -tu1 -j16 -N8 "$icon" |
    awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "$width $height" = "$size $size" ] || { echo "$icon is ${width}x${height}, not ${size}x${size}"; exit 1; }
done

export ASAN_OPTIONS=detect_leaks=0
"$prefix/$bindir/goldforge" --headless --seconds 2 --save "$scratch/save.db" >"$scratch/summary.json"
"$prefix/$bindir/goldforge" --headless --seconds 2 --save "$scratch/save.db" \
  --cards "$prefix/share/goldforge/cards.xml" >"$scratch/summary.json"
echo "install check passed"
