#!/usr/bin/env bash
# Builds everything twice (optimised, and with AddressSanitizer + UndefinedBehaviorSanitizer), and the
# web version (scripts/web.sh), in parallel, and runs every test of both builds, the optimised one's
# including the browser test of the web version; meanwhile the fuzz targets are built with clang and
# each runs for 30 seconds (scripts/fuzz.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
# Paths relative to the checkout, so every clone shares the compiler cache.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
scripts/deps.sh

jobs=$(nproc)
scripts/fuzz.sh 30 > fuzz.log 2>&1 &
fuzz=$!
scripts/web.sh > build-web.log 2>&1 &
web=$!
scripts/build.sh build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBD_WEB_TESTS=ON > build-release.log 2>&1 &
release=$!
scripts/build.sh build/asan -DCMAKE_BUILD_TYPE=Debug -DBD_SANITIZE=ON -DBD_BENCHMARKS=OFF > build-asan.log 2>&1 &
asan=$!
status=0
wait $release || { echo "release build failed:"; tail -50 build-release.log; status=1; }
wait $asan || { echo "sanitizer build failed:"; tail -50 build-asan.log; status=1; }
wait $web || { echo "web build failed:"; tail -50 build-web.log; status=1; }
if [[ $status -ne 0 ]]; then
  wait $fuzz || true
  exit $status
fi

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
echo "== tests (optimised build)"
ctest --test-dir build/release --output-on-failure -j "$jobs" || status=1
echo "== tests (AddressSanitizer + UndefinedBehaviorSanitizer)"
ctest --test-dir build/asan --output-on-failure -j "$jobs" || status=1
echo "== fuzz targets (clang, 30 s each)"
if wait $fuzz; then
  grep '^fuzz_' fuzz.log
else
  echo "fuzzing failed:"
  tail -60 fuzz.log
  status=1
fi
exit $status
