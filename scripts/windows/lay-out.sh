#!/usr/bin/env bash
# Lays out the cross-built programs as a folder that runs on its own on Windows, and zips it.
#   scripts/windows/lay-out.sh BIN QT OUT
# BIN holds the three .exe, QT is the cross-built Qt, OUT receives the folder and the zip.
set -euo pipefail
cd "$(dirname "$0")/../.."
bin=$1 qt=$2 out=$3
version=$(sed -n 's/^project(ZOLTownMap VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
name=zoltownmap-$version-windows-x86_64
folder=$out/$name
gcc_runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
mingw_runtime=/usr/x86_64-w64-mingw32/lib

rm -rf "$folder" "$out/$name.zip"
mkdir -p "$folder/platforms" "$folder/styles" "$folder/imageformats" "$folder/translations" "$folder/licences"

cp "$bin/ZOLTownMap.exe" "$bin/zoltownmap-cli.exe" "$bin/ZOLDemoRom.exe" "$folder/"
# The tiles are drawn by a generator of this machine's build, as the same picture.
[ -f build/bin/tileset.bmp ] || cmake --build build --target zol_tileset
cp build/bin/tileset.bmp "$folder/"
cp "$qt/plugins/platforms/qwindows.dll" "$qt/plugins/platforms/qoffscreen.dll" "$folder/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$folder/styles/"
# PNG and BMP are Qt's own; JPEG, which "render" also writes, is a plugin.
cp "$qt/plugins/imageformats/qjpeg.dll" "$folder/imageformats/"
cp /usr/share/qt6/translations/qtbase_fr.qm "$folder/translations/"
cat > "$folder/qt.conf" <<'EOF'
[Paths]
Prefix = .
Plugins = .
Translations = translations
EOF

# There is no windeployqt on this side: every DLL that a program or plugin imports, and that
# is not Windows' own, is found among Qt's and the compiler's and copied beside the programs.
copy_imports() {
  local dll found
  for dll in $(x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^\s*DLL Name: //p'); do
    [ -f "$folder/$dll" ] && continue
    found=""
    for dir in "$qt/bin" "$gcc_runtime" "$mingw_runtime"; do
      [ -f "$dir/$dll" ] && found=$dir/$dll && break
    done
    [ -n "$found" ] || continue
    cp "$found" "$folder/"
    copy_imports "$folder/$dll"
  done
}
for program in "$folder"/*.exe "$folder"/*/*.dll; do
  copy_imports "$program"
done
x86_64-w64-mingw32-strip "$folder"/*.exe "$folder"/*.dll "$folder"/*/*.dll

cp README.md "$folder/"
# The manual the README links to, beside it as in the sources (the program shows it with F1 too).
mkdir -p "$folder/docs"
cp docs/manual.md docs/manuel.md docs/*.png "$folder/docs/"
cp "$qt/../src/qt6-base-"*/LICENSES/LGPL-3.0-only.txt "$folder/licences/Qt-LGPL-3.0-only.txt"
cp "$qt/../src/qt6-base-"*/LICENSES/GPL-3.0-only.txt "$folder/licences/Qt-GPL-3.0-only.txt"
cp /usr/share/doc/mingw-w64-x86-64-dev/copyright "$folder/licences/mingw-w64-runtime.txt"
cp /usr/share/doc/gcc-mingw-w64-base/copyright "$folder/licences/gcc-runtime.txt"
# libpng and zlib are linked into the programs, built by build-png.sh from these sources.
cp "$qt/../src/png/libpng-src/LICENSE" "$folder/licences/libpng.txt"
cp "$qt/../src/png/zlib-src/debian/copyright" "$folder/licences/zlib.txt"

(cd "$out" && zip -qr "$name.zip" "$name")
echo "$out/$name.zip: $(du -h "$out/$name.zip" | cut -f1), $(find "$folder" -type f | wc -l) files"
