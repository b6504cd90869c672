#!/usr/bin/env bash
# Cross-builds zlib and libpng for Windows, as static libraries, from Debian's own sources:
# the core reads and writes a disassembly's PNG tile sheets with libpng.
#   scripts/windows/build-png.sh SOURCES PREFIX
# unpacks the sources under SOURCES and puts the headers in PREFIX/include, the libraries in
# PREFIX/lib.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
sources=$1
prefix=$2
toolchain=$here/mingw-toolchain.cmake
mkdir -p "$sources" "$prefix/include" "$prefix/lib"
cd "$sources"
[ -d zlib-src ] || { apt-get source -q zlib > /dev/null && mv zlib-[0-9]*/ zlib-src; }
[ -d libpng-src ] || { apt-get source -q libpng1.6 > /dev/null && mv libpng1.6-[0-9]*/ libpng-src; }
rm -rf zlib-build libpng-build
cmake -S zlib-src -B zlib-build -G Ninja --log-level=WARNING -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build zlib-build --target zlibstatic > /dev/null
cp zlib-src/zlib.h zlib-build/zconf.h "$prefix/include/"
cp zlib-build/libzlibstatic.a "$prefix/lib/"
cmake -S libpng-src -B libpng-build -G Ninja --log-level=WARNING -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DCMAKE_BUILD_TYPE=Release -DPNG_SHARED=OFF -DPNG_EXECUTABLES=OFF -DPNG_TESTS=OFF \
  -DZLIB_LIBRARY="$prefix/lib/libzlibstatic.a" -DZLIB_INCLUDE_DIR="$prefix/include" > /dev/null
cmake --build libpng-build --target png_static > /dev/null
cp libpng-src/png.h libpng-src/pngconf.h libpng-build/pnglibconf.h "$prefix/include/"
cp libpng-build/libpng16.a "$prefix/lib/"
rm -rf zlib-build libpng-build
