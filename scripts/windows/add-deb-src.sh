#!/usr/bin/env bash
# Lets apt fetch Debian's source packages (for Qt's sources), from the archive the machine
# already installs from.
set -euo pipefail
if ! grep -rqs '^Types:.*deb-src\|^deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo tee /etc/apt/sources.list.d/zoltownmap-deb-src.sources > /dev/null <<'SOURCES'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
  $sudo apt-get update -q
fi
