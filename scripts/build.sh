#!/usr/bin/env bash
# Configures and builds one configuration: build.sh <dir> [--target T] [cmake options...]
# (everything, or only target T and what it needs).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$1
shift
targets=()
if [[ ${1:-} == --target ]]; then
    targets=(--target "$2")
    shift 2
fi
cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
cmake --build "$dir" "${targets[@]}"
