#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds the project and runs every test: in the developer
# build, again with AddressSanitizer and UndefinedBehaviorSanitizer, and the hardening
# check on the optimised program as it is shipped.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
jobs="$(nproc)"

bash scripts/setup.sh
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
