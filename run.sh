#!/usr/bin/env bash
# Sets everything up, builds the editor and launches it: on FILE when one is given, else on a
# demo image written once into the build folder, a scratch copy to play with.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
"$root/scripts/setup.sh"
if [ $# -eq 0 ]; then
  demo="$root/build/demo.gbc"
  [ -e "$demo" ] || "$root/build/bin/ZOLDemoRom" "$demo"
  set -- "$demo"
fi
exec "$root/build/bin/ZOLTownMap" "$@"
