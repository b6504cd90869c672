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
scripts/install-packages.sh lintian
rm -f build/zoltownmap_*.deb
(cd build && cpack -G DEB)
deb=$(echo "$PWD"/build/zoltownmap_*.deb)
echo "== $deb"
dpkg-deb --field "$deb" Package Version Maintainer Depends Recommends Suggests Description

echo "== contents"
contents=$(dpkg-deb --contents "$deb")
for file in share/doc/zoltownmap/copyright share/doc/zoltownmap/changelog.gz \
            share/man/man1/zoltownmap.1.gz share/man/man1/zoltownmap-demo.1.gz share/man/man1/zoltownmap-cli.1.gz \
            share/man/fr/man1/zoltownmap.1.gz share/man/fr/man1/zoltownmap-demo.1.gz \
            share/man/fr/man1/zoltownmap-cli.1.gz; do
  grep -q "/usr/$file\$" <<<"$contents" || { echo "ÉCHEC : no /usr/$file in the package" >&2; exit 1; }
done
echo "copyright, changelog and the three manual pages in English and French are there"

# Any error fails the check; the warnings left are listed in docs/developing.md.
echo "== lintian"
lintian --fail-on error "$deb"

echo "== apt-get install"
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "$deb"
dpkg-query -L zoltownmap > build/zoltownmap.files
echo "$(wc -l < build/zoltownmap.files) entries installed"

check() { tests/install/install_test.sh "$1" /usr "$PWD/build/tests/install/plugins" "$PWD/build/bin/tileset.bmp"; }
for test in DesktopEntryValidates MetainfoValidates ManualPagesInBothLanguages StartsThroughTheLauncherOnThePath OpensTheImageItIsGiven; do
  echo "== $test"
  check "$test"
done

echo "== the file manager's \"Open with\" lists the editor for both image types"
for type in application/x-gameboy-color-rom application/x-gameboy-rom; do
  grep "^$type=" /usr/share/applications/mimeinfo.cache | grep -q zoltownmap \
    || { echo "ÉCHEC : the desktop database does not offer the editor for $type" >&2; exit 1; }
done

echo "== apt-get purge"
DEBIAN_FRONTEND=noninteractive $sudo apt-get purge -y zoltownmap
scripts/deb-left-behind.sh build/zoltownmap.files
echo "== the package installed, ran and left nothing behind"
