#!/usr/bin/env bash
# Cross-builds the editor, the companion and the demo generator for 64-bit Windows, and lays
# them out as a self-contained zip in build-windows/. Qt's base module is cross-built once
# from Debian's own sources into a cache outside the clone, and reused while its inputs match.
#   scripts/build-windows.sh           builds the zip
#   scripts/build-windows.sh --test    builds it, then tests the unzipped folder under Wine
# ZOL_WINDOWS_CACHE sets the cache (default: ~/.cache/zoltownmap-windows).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
here=$root/scripts/windows
out=$root/build-windows
cache=${ZOL_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zoltownmap-windows}
run_tests=false
[ "${1:-}" = "--test" ] && run_tests=true

step() { printf '\n=== %s (%s)\n' "$*" "$(date +%T)"; }

step "Packages"
scripts/install-packages.sh g++-mingw-w64-x86-64-posix mingw-w64 binutils-mingw-w64-x86-64 \
  cmake ninja-build dpkg-dev libwine-dev qt6-base-dev qt6-l10n-tools qt6-translations-l10n zip unzip
if $run_tests; then
  scripts/install-packages.sh wine64 wine xvfb xauth imagemagick
fi

# The very Qt the Linux build uses: its host tools (moc, rcc, uic) build the Windows one.
qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
qt_upstream=${qt_version%-*}
source "$here/qt-options.sh"
inputs=$( (echo "$qt_version"; printf '%s\n' "${qt_options[@]}"; cat "$here/mingw-toolchain.cmake" \
  "$here/qt-options.sh" "$here"/wintab/*; x86_64-w64-mingw32-g++-posix --version) | sha256sum | cut -c1-16)
qt=$cache/qt-$qt_upstream-$inputs

if [ -f "$qt/.complete" ]; then
  step "Qt $qt_version for Windows: cached in $qt"
else
  step "Qt $qt_version sources"
  sources=$cache/src/qt6-base-$qt_upstream
  if [ ! -f "$sources/.complete" ]; then
    "$here/add-deb-src.sh"
    rm -rf "$cache/src" && mkdir -p "$cache/src"
    (cd "$cache/src" && apt-get source -q "qt6-base=$qt_version")
    touch "$sources/.complete"
  fi
  # Debian's tarball leaves out the tablet headers the Windows platform plugin includes;
  # Wine's LGPL ones declare the same interface.
  mkdir -p "$sources/src/3rdparty/wintab"
  cp "$here"/wintab/* "$sources/src/3rdparty/wintab/"
  cp /usr/include/wine/wine/windows/wintab.h "$sources/src/3rdparty/wintab/wine-wintab.h"
  cp /usr/include/wine/wine/windows/pktdef.h "$sources/src/3rdparty/wintab/wine-pktdef.h"
  step "Qt $qt_version for Windows: building (about 17 minutes on 2 cores)"
  # A build cut short goes on where it stopped, in the folder of the same inputs.
  qt_build=$cache/qt-build-$inputs
  rm -rf "$qt"
  [ -f "$qt_build/build.ninja" ] ||
    cmake -S "$sources" -B "$qt_build" -G Ninja --log-level=WARNING \
      -DCMAKE_TOOLCHAIN_FILE="$here/mingw-toolchain.cmake" -DCMAKE_INSTALL_PREFIX="$qt" \
      "${qt_options[@]}" > "$cache/qt-configure.log"
  cmake --build "$qt_build" > "$cache/qt-build.log" 2>&1 ||
    { grep -A5 "FAILED\|error:" "$cache/qt-build.log" | head -40; exit 1; }
  cmake --install "$qt_build" > /dev/null
  # The toolchain file is recorded by its path, so the installed Qt keeps its own copy.
  cp "$here/mingw-toolchain.cmake" "$qt/mingw-toolchain.cmake"
  rm -rf "$qt_build"
  touch "$qt/.complete"
fi

# libpng and the zlib it needs, static, for the disassemblies' tile sheets.
png_inputs=$( (apt-cache show --no-all-versions libpng-dev zlib1g-dev 2> /dev/null | grep '^Version'; cat "$here/build-png.sh" "$here/mingw-toolchain.cmake") |
  sha256sum | cut -c1-16)
png=$cache/png-$png_inputs
if [ -f "$png/.complete" ]; then
  step "libpng for Windows: cached in $png"
else
  step "libpng for Windows"
  "$here/add-deb-src.sh"
  "$here/build-png.sh" "$cache/src/png" "$png"
  touch "$png/.complete"
fi

step "The programs for Windows"
cmake -S . -B "$out/build" -G Ninja --log-level=WARNING -DCMAKE_BUILD_TYPE=Release -DZOL_WINDOWS=ON \
  -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$qt/mingw-toolchain.cmake" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DPNG_LIBRARY="$png/lib/libpng16.a" -DPNG_PNG_INCLUDE_DIR="$png/include" \
  -DZLIB_LIBRARY="$png/lib/libzlibstatic.a" -DZLIB_INCLUDE_DIR="$png/include"
cmake --build "$out/build"

step "The zip"
"$here/lay-out.sh" "$out/build/bin" "$qt" "$out"

if $run_tests; then
  step "Tests under Wine"
  "$here/test-under-wine.sh" "$out"
fi
step "Done"
