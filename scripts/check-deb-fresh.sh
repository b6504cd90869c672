#!/usr/bin/env bash
# Checks the Debian package on a fresh Debian 12: builds it here, installs it with apt-get in a
# minimal Debian 12 made by debootstrap in build/debian12 (made once, then reused), starts the
# installed editor headless by its launcher name with a demo image, then purges the package
# and checks that it left nothing behind. Needs root (debootstrap, chroot) and Debian's mirror.
set -euo pipefail
cd "$(dirname "$0")/.."
[ "$(id -u)" -eq 0 ] || { echo "ÉCHEC : à lancer en root" >&2; exit 1; }

scripts/setup.sh
scripts/install-packages.sh debootstrap
root=$PWD/build/debian12
[ -x "$root/usr/bin/apt-get" ] || debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian

rm -f build/zoltownmap_*.deb
(cd build && cpack -G DEB)
work=$root/root/check
rm -rf "$work" && mkdir -p "$work"
cp build/zoltownmap_*.deb build/bin/tileset.bmp tests/install/install_test.sh scripts/deb-left-behind.sh "$work/"
cp -r build/tests/install/plugins "$work/"
cp /etc/resolv.conf "$root/etc/"

mount --bind /proc "$root/proc"
mount --bind /dev "$root/dev"
trap 'umount "$root/proc" "$root/dev"' EXIT

chroot "$root" bash -euo pipefail -c '
  cd /root/check
  apt-get update -qq
  echo "== apt-get install"
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends ./zoltownmap_*.deb
  dpkg-query -L zoltownmap > files
  echo "== StartsThroughTheLauncherOnThePath"
  ./install_test.sh StartsThroughTheLauncherOnThePath /usr /root/check/plugins /root/check/tileset.bmp
  echo "== OpensTheImageItIsGiven"
  ./install_test.sh OpensTheImageItIsGiven /usr /root/check/plugins /root/check/tileset.bmp
  echo "== apt-get purge"
  DEBIAN_FRONTEND=noninteractive apt-get purge -y zoltownmap
  ./deb-left-behind.sh files
'
echo "== on a fresh Debian 12, the package installed, ran and left nothing behind"
