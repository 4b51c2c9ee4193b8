#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds the project and runs every test.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
jobs="$(nproc)"

bash scripts/setup.sh
cmake --preset dev
cmake --build --preset dev -j "$jobs"
ctest --preset dev -j "$jobs"
