#!/usr/bin/env bash
# Remakes the README's pictures of the window, docs/map-mode.png and docs/area-mode.png:
# the editor, unchanged, is started headless and driven through a demo image by the window
# driver plugin the tests use (tests/install/window_driver.cpp).
set -euo pipefail
cd "$(dirname "$0")/.."
[ -d build ] || scripts/setup.sh
cmake --build build --target ZOLTownMap ZOLDemoRom zol_window_driver

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
build/bin/ZOLDemoRom "$work/demo.gbc" >/dev/null
mkdir -p docs
QT_QPA_PLATFORM=offscreen QT_PLUGIN_PATH=$PWD/build/tests/install/plugins \
  QT_QPA_GENERIC_PLUGINS=zolwindowdriver:screenshots ZOL_DRIVER_ROM=$work/demo.gbc ZOL_DRIVER_OUTPUT=$PWD/docs \
  timeout 60 build/bin/ZOLTownMap
