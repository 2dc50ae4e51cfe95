#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test in two configurations: Debug with the
# sanitizers on (build/test) and Release without them (build/release), each in its own folder.
# Both suites always run; the script fails when either fails.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
BUILD_DIR=${BUILD_DIR:-build/test}
RELEASE_DIR=${RELEASE_DIR:-build/release}
JOBS=${JOBS:-$(nproc)}
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}

# The benchmarks are built (and smoke-run by ctest) in the Release folder only: they measure an
# optimised program, and the sanitizers' build would only compile them twice. The replays of the fuzz
# targets' seed corpora run in the sanitizers' build only: there a seed that breaks a reader is
# caught with its cause, where the Release build would only compile the same replays again.
# The sanitizers' build is compiled by clang: with AddressSanitizer and UBSan it compiles the test
# files about twice as fast as GCC, in half the memory, and its sanitizers are the reference ones.
# The Release build stays with the system's GCC, the compiler the program is built with.
# The Release build compiles the sources in batches (unity build), where a source could use a name
# that another source of its batch declares; the sanitizers' build compiles each source of the
# libraries and the program on its own (precompiled headers kept), which proves that every one of them
# compiles alone for about a fifth more compile time of the libraries, and compiles the test files,
# most of the build, in batches as the Release build does (scripts/check-sources.py checks every
# source alone, without precompiled headers too).
CC=clang CXX=clang++ cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DESOCIAL_SANITIZE=ON \
      -DESOCIAL_BUILD_TESTS=ON -DESOCIAL_BUILD_BENCH=OFF -DESOCIAL_UNITY_BUILD=OFF -DESOCIAL_UNITY_BUILD_TESTS=ON
cmake -S . -B "$RELEASE_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DESOCIAL_SANITIZE=OFF \
      -DESOCIAL_BUILD_TESTS=ON -DESOCIAL_BUILD_BENCH=ON -DESOCIAL_FUZZ_REPLAY=OFF
cmake --build "$BUILD_DIR" -j "$JOBS"
cmake --build "$RELEASE_DIR" -j "$JOBS"

falhas=()
for dir in "$BUILD_DIR" "$RELEASE_DIR"; do
  echo "== ctest in $dir"
  (cd "$dir" && ctest --output-on-failure -j "$JOBS") || falhas+=("$dir")
done
if [ ${#falhas[@]} -gt 0 ]; then
  echo "Tests failed in: ${falhas[*]}" >&2
  exit 1
fi
