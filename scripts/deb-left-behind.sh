#!/usr/bin/env bash
# Fails, naming them, when files of a purged package are still there.
#   scripts/deb-left-behind.sh LIST     LIST: what `dpkg-query -L` listed while it was installed
set -euo pipefail
left=()
while read -r path; do
  # Folders the package shares with others (/usr/bin, the icon theme, ...) stay.
  if [ -L "$path" ] || [ -f "$path" ] || [[ -d $path && $path == */zoltownmap ]]; then
    left+=("$path")
  fi
done < "$1"
if ((${#left[@]})); then
  echo "ÉCHEC : left behind: ${left[*]}" >&2
  exit 1
fi
