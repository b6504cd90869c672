#!/usr/bin/env bash
# Sets everything up, builds the editor and launches it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
exec build/bin/ZOLTownMap
