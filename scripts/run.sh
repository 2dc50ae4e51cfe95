#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
BUILD_DIR=${BUILD_DIR:-build/release}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DESOCIAL_BUILD_TESTS=OFF
cmake --build "$BUILD_DIR" -j "$(nproc)"
if [ -x "$BUILD_DIR/app/eSocialGerador" ]; then
  exec "$BUILD_DIR/app/eSocialGerador" "$@"
else
  echo "The program's window is not built yet: this build holds the libraries only."
fi
