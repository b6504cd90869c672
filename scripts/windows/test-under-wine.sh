#!/usr/bin/env bash
# Tests the unzipped Windows folder under Wine against this machine's build of the same
# source: the companion's results byte for byte, and the editor offscreen and in a window.
#   scripts/windows/test-under-wine.sh OUT
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
out=$(cd "$1" && pwd)
linux=$root/build/bin
zip=$(ls "$out"/zoltownmap-*-windows-x86_64.zip)
work=$out/test
rm -rf "$work" && mkdir -p "$work"
unzip -q "$zip" -d "$work"
windows=$(ls -d "$work"/zoltownmap-*-windows-x86_64)

export WINEPREFIX=${ZOL_WINE_PREFIX:-$out/wine-prefix}
export WINEDLLOVERRIDES="mscoree,mshtml=" WINEDEBUG=-all WINEARCH=win64
if [ ! -f "$WINEPREFIX/.ready" ]; then
  rm -rf "$WINEPREFIX"
  wineboot -i > /dev/null 2>&1
  wineserver -w
  touch "$WINEPREFIX/.ready"
fi

failures=0
check() {
  if "$@"; then echo "ok: ${label}"; else echo "ÉCHEC: ${label}"; failures=$((failures + 1)); fi
}
# Both builds run in the same folder on files of the same names, so what they print matches.
linux_cli() { (cd "$work" && "$linux/zoltownmap-cli" "$@"); }
# Wine hands a Windows program no variable whose name starts with QT_.
wine_cli() { (cd "$work" && wine "$windows/zoltownmap-cli.exe" "$@" | tr -d '\r'); }

label="zoltownmap-cli.exe --version"
check grep -q "zoltownmap-cli" <(wine_cli --version)

"$linux/ZOLDemoRom" "$work/démo.gbc" cristal > /dev/null
# Each language named, so that the two desktops' own languages, which differ, do not matter.
for language in fr en; do
  label="info --lang $language"
  check cmp -s <(linux_cli --lang $language info démo.gbc) <(wine_cli --lang $language info démo.gbc)
done
label="export-map"
linux_cli export-map démo.gbc johto linux.map
wine_cli export-map démo.gbc johto windows.map
check cmp -s "$work/linux.map" "$work/windows.map"
label="set-location"
cp "$work/démo.gbc" "$work/linux.gbc" && cp "$work/démo.gbc" "$work/windows.gbc"
linux_cli set-location linux.gbc 3 40 60 > /dev/null
wine_cli set-location windows.gbc 3 40 60 > /dev/null
check cmp -s "$work/linux.gbc" "$work/windows.gbc"
label="set-location changed the image"
check bash -c '! cmp -s "$1" "$2"' _ "$work/démo.gbc" "$work/windows.gbc"
label="render"
linux_cli render démo.gbc kanto linux.bmp
wine_cli render démo.gbc kanto windows.bmp
check cmp -s "$work/linux.bmp" "$work/windows.bmp"

still_running() {
  local pid=$1
  sleep 8
  kill -0 "$pid" 2> /dev/null
}
label="the editor, offscreen, still running after a few seconds"
(cd "$work" && exec wine "$windows/ZOLTownMap.exe" -platform offscreen démo.gbc) > "$work/offscreen.log" 2>&1 &
check still_running $!
wineserver -k || true

label="the editor in a window, under Xvfb"
shot=$out/windows-screenshot.png
rm -f "$shot"
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  cd "$1" && wine "$2/ZOLTownMap.exe" démo.gbc > window.log 2>&1 &
  sleep 12
  import -window root "$3"
  wineserver -k' _ "$work" "$windows" "$shot" || true
check test -s "$shot"
echo "Screenshot: $shot"

if ((failures)); then
  echo "$failures test(s) failed under Wine."
  exit 1
fi
echo "Every test passed under Wine."
