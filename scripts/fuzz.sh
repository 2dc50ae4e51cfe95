#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz with clang and libFuzzer (AddressSanitizer and
# UndefinedBehaviorSanitizer on) in build/fuzz and runs them: the target named, or every target
# one after the other, each for SECONDS seconds (default 60).
#   bash scripts/fuzz.sh [TARGET] [SECONDS]        TARGET: TagReader, RetEnvioLote, ... (tests/fuzz/*Fuzz.cpp)
# Each target starts from its seed corpus (tests/fuzz/corpus/<TARGET>, never written here) and
# keeps what it learns in build/fuzz/work/<TARGET>. An input that breaks a reader is saved as
# build/fuzz/findings/<TARGET>-crash-...: once the reader is mended, copy it into the seed corpus,
# so that every build runs it again (ctest FuzzCorpus.<TARGET>).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
ALVO=${1:-}
SEGUNDOS=${2:-60}
BUILD_DIR=${FUZZ_BUILD_DIR:-build/fuzz}

alvos=()
if [ -n "$ALVO" ]; then
  [ -f "tests/fuzz/${ALVO}Fuzz.cpp" ] || { echo "Unknown fuzz target: $ALVO" >&2; exit 2; }
  alvos=("$ALVO")
else
  for f in tests/fuzz/*Fuzz.cpp; do
    n=$(basename "$f" .cpp)
    alvos+=("${n%Fuzz}")
  done
fi

# The program is built too: the target of the window's settings file drives the window.
CC=clang CXX=clang++ cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DESOCIAL_FUZZ=ON \
  -DESOCIAL_SANITIZE=ON -DESOCIAL_BUILD_TESTS=ON -DESOCIAL_BUILD_BENCH=OFF -DESOCIAL_BUILD_APP=ON >/dev/null
cmake --build "$BUILD_DIR" -j "${JOBS:-2}" --target "${alvos[@]/#/fuzz_}"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:allocator_may_return_null=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
status=0
for a in "${alvos[@]}"; do
  trabalho="$BUILD_DIR/work/$a"
  achados="$BUILD_DIR/findings"
  mkdir -p "$trabalho" "$achados"
  dicionario=()
  [ -f "tests/fuzz/dict/$a.dict" ] && dicionario=(-dict="tests/fuzz/dict/$a.dict")
  echo "== $a for ${SEGUNDOS}s"
  "$BUILD_DIR/tests/fuzz/fuzz_$a" "$trabalho" "tests/fuzz/corpus/$a" "${dicionario[@]}" \
    -max_total_time="$SEGUNDOS" -max_len=65536 -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$achados/$a-" || status=1
done
exit $status
