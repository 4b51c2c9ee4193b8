#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Colour Bands developers
# The full soak run: the window tests' random clicks run long, a million random clicks on
# the shown controls of the window, in-process, every invariant checked after each click,
# and the memory taken at 10 000 clicks and at the end (the two must agree within noise).
# About ten minutes on one core.
#
#   scripts/soak.sh [CLICKS [SEED]]
#
# Prints the rate and both memory figures; fails on the first click that breaks an
# invariant, naming the seed and the clicks that led there.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
clicks="${1:-1000000}"
seed="${2:-20240601}"

bash scripts/setup.sh
cmake --preset dev
cmake --build --preset dev --target window_tests
QT_QPA_PLATFORM=offscreen COLOUR_BANDS_CLICKS="$clicks" COLOUR_BANDS_SEED="$seed" \
    ./build/dev/tests/window/window_tests --gtest_filter='Random_Clicks.*'
