#!/usr/bin/env bash
# Remakes the pictures of the window in the README and the manual, docs/map-mode.png, docs/image-tiles.png and
# docs/area-mode.png: the editor, unchanged, is started in a virtual X display (xvfb-run,
# Debian's xvfb package: apt-get install xvfb) and driven through a demo image by the window
# driver plugin the tests use (tests/install/window_driver.cpp). It keeps its settings in
# the temporary folder, so the pictures start from the default choices and the user's stay.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -d build ] || scripts/setup.sh
cmake --build build --target ZOLTownMap ZOLDemoRom zol_window_driver

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
build/bin/ZOLDemoRom "$work/demo.gbc" >/dev/null
mkdir -p docs
XDG_CONFIG_HOME=$work QT_QPA_PLATFORM=xcb QT_PLUGIN_PATH=$PWD/build/tests/install/plugins \
  QT_QPA_GENERIC_PLUGINS=zolwindowdriver:screenshots ZOL_DRIVER_ROM=$work/demo.gbc ZOL_DRIVER_OUTPUT=$PWD/docs \
  timeout 60 xvfb-run -a build/bin/ZOLTownMap
