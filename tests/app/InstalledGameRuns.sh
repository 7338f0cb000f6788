#!/usr/bin/env bash
# Installs the build into a temporary prefix and runs the installed game from another folder: it
# must find the assets of its own prefix (a team that only the installed copy has), say its
# version, and carry its desktop entry and icon.
#   InstalledGameRuns.sh BUILD_FOLDER
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

for file in bin/turfmark share/applications/turfmark.desktop share/icons/hicolor/256x256/apps/turfmark.png \
            share/turfmark/assets/settings.json share/turfmark/assets/Teams/France.xml; do
  [ -f "$prefix/$file" ] || { echo "the install lacks $file"; exit 1; }
done
head -c 8 "$prefix/share/icons/hicolor/256x256/apps/turfmark.png" | od -An -c | grep -q 'P   N   G' ||
  { echo "the icon is not a PNG"; exit 1; }

cp "$prefix/share/turfmark/assets/Teams/France.xml" "$prefix/share/turfmark/assets/Teams/Installedland.xml"
mkdir "$work/elsewhere"
cd "$work/elsewhere"
game=$prefix/bin/turfmark
unset TURFMARK_ASSETS
"$game" --version | grep -Eqx 'turfmark [0-9]+\.[0-9]+\.[0-9]+' || { echo "no version line"; exit 1; }
"$game" prefs --data-dir "$work/data" set Local text Installedland
if ! "$game" --headless --scene Football_Match --frames 60 --data-dir "$work/data" 2>"$work/log"; then
  cat "$work/log"
  exit 1
fi
if grep -q "Resource not found" "$work/log"; then
  echo "the installed game did not read its own assets:"
  cat "$work/log"
  exit 1
fi
echo "installed into $prefix and ran from $work/elsewhere"
