#!/usr/bin/env bash
# Builds the Debian package, installs it with apt-get, checks the installed program (its
# files, its desktop entry and metainfo, and the editor started headless by the launcher
# name the desktop entry runs, opening a demo image), then removes the package and checks
# that it left nothing behind. Changes the system: run it as root (or with sudo) on a test machine.
set -euo pipefail
cd "$(dirname "$0")/.."
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

scripts/setup.sh
rm -f build/zoltownmap_*.deb
(cd build && cpack -G DEB)
deb=$(echo "$PWD"/build/zoltownmap_*.deb)
echo "== $deb"
dpkg-deb --field "$deb" Package Version Depends Suggests

echo "== apt-get install"
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "$deb"
dpkg-query -L zoltownmap > build/zoltownmap.files
echo "$(wc -l < build/zoltownmap.files) entries installed"

check() { tests/install/install_test.sh "$1" /usr "$PWD/build/tests/install/plugins" "$PWD/build/bin/tileset.bmp"; }
for test in DesktopEntryValidates MetainfoValidates StartsThroughTheLauncherOnThePath; do
  echo "== $test"
  check "$test"
done

echo "== apt-get purge"
DEBIAN_FRONTEND=noninteractive $sudo apt-get purge -y zoltownmap
scripts/deb-left-behind.sh build/zoltownmap.files
echo "== the package installed, ran and left nothing behind"
