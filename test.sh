#!/usr/bin/env bash
# Sets everything up, builds the editor and runs the whole test suite, headless.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 300 -j"$(nproc)")
# The same suite again, built with AddressSanitizer and UndefinedBehaviorSanitizer.
scripts/sanitize.sh
# The programs cross-built for Windows, tested under Wine against this build.
scripts/build-windows.sh --test
