#!/usr/bin/env bash
# Installs the Debian 12 packages the editor needs (only those missing), then configures
# and builds it in ./build.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(build-essential cmake ninja-build pkg-config qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
          libgl-dev libgtest-dev libbenchmark-dev fonts-dejavu-core desktop-file-utils appstream file
          man-db libpng-dev)
scripts/install-packages.sh "${packages[@]}"

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
