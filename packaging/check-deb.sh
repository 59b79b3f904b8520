#!/usr/bin/env bash
# Builds the .deb, installs it with apt (which brings its dependencies), and starts the game
# the way a desktop menu does: the Exec line of the installed desktop entry, in a window
# under Xvfb, for two seconds; then takes a picture of the screen. Run as root on a
# Debian 12 machine with xvfb and imagemagick; it changes the system (the package stays
# installed: `apt-get remove leapling` takes it away).
#   packaging/check-deb.sh [PICTURE]    (default /tmp/leapling-deb.png)
set -euo pipefail
cd "$(dirname "$0")/.."
picture=${1:-/tmp/leapling-deb.png}
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DLEAPLING_TESTS=OFF >/dev/null
cmake --build build -j4 --target leapling >/dev/null
(cd build && cpack >/dev/null)
deb=$(ls build/leapling_*_amd64.deb)
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "./$deb" >/dev/null
entry=/usr/share/applications/io.leapling.Leapling.desktop
command=$(sed -n 's/^Exec=//p' "$entry")
echo "installed $(dpkg-query -W -f='${Package} ${Version}, ${Installed-Size} KB' leapling); menu entry runs: $command"

Xvfb :93 -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
sleep 1
store=$(mktemp -d)
# As the menu starts it (no options), plus a store of its own and a two-second limit.
(cd / && DISPLAY=:93 SDL_AUDIODRIVER=dummy $command --store "$store" --seconds 2 >/dev/null 2>&1) &
game=$!
sleep 1.5
DISPLAY=:93 import -window root "$picture"
wait $game
echo "the game ran from its menu entry and ended cleanly; screen at $picture"
