#!/usr/bin/env bash
# Builds the game and starts it. Extra arguments go to the game (see bridal-duel --help).
set -euo pipefail
cd "$(dirname "$0")/.."
# Paths relative to the checkout, so every clone shares the compiler cache.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
scripts/deps.sh
scripts/build.sh build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBD_BENCHMARKS=OFF
exec build/release/bridal-duel "$@"
