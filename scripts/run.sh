#!/usr/bin/env bash
# Builds the suite and starts it in the example data folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build
cmake --build build -j"$(nproc)"
cd examples
exec ../build/bin/bstart
