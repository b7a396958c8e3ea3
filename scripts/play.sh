#!/usr/bin/env bash
# Builds what the game needs to run (the game, its libraries, the art and sound packs; no tests or
# benchmarks) and starts it. Extra arguments go to the game (see bridal-duel --help).
set -euo pipefail
cd "$(dirname "$0")/.."
# Paths relative to the checkout, so every clone shares the compiler cache.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
scripts/deps.sh
scripts/build.sh build/release --target bridal-duel -DCMAKE_BUILD_TYPE=RelWithDebInfo
exec build/release/bridal-duel "$@"
