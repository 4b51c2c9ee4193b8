#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds the program and opens its window.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

bash scripts/setup.sh
cmake --preset release
cmake --build --preset release -j "$(nproc)" --target colour-bands
exec ./build/release/app/colour-bands
