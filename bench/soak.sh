#!/usr/bin/env bash
# The soak: 1,000 headless battles of random stages with random input scripts in one process
# (bench/soak.cpp), with the release build. Prints the resident memory after 10 battles and after
# the last, and fails on any malformed event log or summary, or a state after a win.
# Usage: bench/soak.sh [BATTLES [SEED]]
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset release >/dev/null
cmake --build --preset release -j 3 --target lw_soak >/dev/null
exec build/release/bench/lw_soak "${1:-1000}" "${2:-1}"
