#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds the project and runs every test: the decoder core
# on its own without Qt, the developer build, again with AddressSanitizer and
# UndefinedBehaviorSanitizer, and the hardening check on the optimised program as shipped.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
jobs="$(nproc)"

bash scripts/setup.sh

# The decoder core builds and passes its tests with Qt out of the picture.
cmake --preset core
cmake --build --preset core -j "$jobs"
ctest --preset core -j "$jobs"

cmake --preset dev
cmake --build --preset dev -j "$jobs"
ctest --preset dev -j "$jobs"

# The sanitizer options and the leak suppressions (tests/sanitizer/lsan.supp) are set by
# the asan test preset.
cmake --preset asan
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

# Fortified C library calls exist only in an optimised build.
cmake --preset release
cmake --build --preset release -j "$jobs" --target colour-bands
ctest --preset release -L hardening
