#!/usr/bin/env bash
# Builds everything and starts the main program from its program folder.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/build.sh"
BUILD_DIR="${BUILD_DIR:-$here/build}"
# The companion programs are started by bare name from the working folder.
cd "$BUILD_DIR/app"
exec ./brolvex "$@"
