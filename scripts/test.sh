#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Colour Bands developers
# Sets up a fresh Debian machine, checks the sources' format, builds the project and runs
# every test: the decoder core on its own without Qt, the developer build, the build with
# Clang (its unit and ui tests), again with AddressSanitizer and UndefinedBehaviorSanitizer,
# the hardening check on the optimised program as shipped, and the reader of written
# readings fuzzed. Each is one workflow of CMakePresets.json (configure, build, test).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# Every package list: what building and running need, and the tools of the tests.
bash scripts/setup.sh

# Packages and archives made here carry the time of the last commit.
source scripts/source-date-epoch.sh

# As many build and test jobs as the machine has cores.
export CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
export CTEST_PARALLEL_LEVEL="${CTEST_PARALLEL_LEVEL:-$(nproc)}"

# Every C++ source laid out as .clang-format says, before anything is built.
bash scripts/check-format.sh

# The decoder core builds and passes its tests with Qt out of the picture.
cmake --workflow --preset core
cmake --workflow --preset dev
# The program's own audience: the unit group again in a Russian locale and language, so
# that no test reads a translated message of a tool.
LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 LANGUAGE=ru ctest --preset dev -L unit
# The other compiler: every target built by Clang, warnings as errors as with GCC, and the
# tests that need no display (the unit and ui groups) run on that build.
cmake --workflow --preset clang
# The sanitizer options and the leak suppressions (tests/sanitizer/lsan.supp) are set by
# the asan test preset.
cmake --workflow --preset asan
# Fortified C library calls exist only in an optimised build.
cmake --workflow --preset release
# The reader of pasted and typed readings, the program's one input from outside, fuzzed
# for a minute under ASan and UBSan (Clang 14, libFuzzer), from the core tests' readings.
cmake --workflow --preset fuzz

# The Windows build: Qt for Windows (built once, then taken from the cache), the program,
# its zip and installer, and their tests under wine (ctest label windows).
bash scripts/windows.sh
ctest --test-dir build/windows/build -L windows --output-on-failure
