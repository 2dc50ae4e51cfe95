#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it. Without a display, start it as
# `xvfb-run -a bash scripts/run.sh`.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
BUILD_DIR=${BUILD_DIR:-build/app}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DESOCIAL_BUILD_TESTS=OFF
cmake --build "$BUILD_DIR" -j "$(nproc)"
exec "$BUILD_DIR/app/eSocialGerador" "$@"
