#!/usr/bin/env bash
# Installs what is missing, configures and builds; the program folder is
# assembled in build/app.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/setup-deps.sh"
BUILD_DIR="${BUILD_DIR:-$here/build}"
cmake -S "$here" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$BUILD_DIR" -j "$(nproc)"
