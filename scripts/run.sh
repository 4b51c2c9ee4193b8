#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Colour Bands developers
# Sets up a fresh Debian machine with what building and running the program need (the
# package lists build and run), builds the optimised program, without the tests and the
# benchmarks, in build/run (with everything `cmake --install build/run` installs: the
# icons, the manual page, the catalogue entry), and opens its window.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

bash scripts/setup.sh build run
cmake -S . -B build/run -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DCOLOUR_BANDS_BENCH=OFF
cmake --build build/run -j "$(nproc)"
exec ./build/run/app/colour-bands
