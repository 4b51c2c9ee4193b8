#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Colour Bands developers
# Makes docs/screenshot.png, the README's picture of the window, on a private X server
# (nothing shows on your screen). Give the program to use, or the release build is used,
# built first when it is not there.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

program="${1:-build/release/app/colour-bands}"
# The screenshot waits for the colours the tests' reference data gives.
reference=build/release/tests/reference/reference_tables
if [[ ! -x $reference || ($# -eq 0 && ! -x $program) ]]; then
    cmake --preset release
    cmake --build --preset release --target colour-bands reference_tables
fi
mkdir -p docs
COLOUR_BANDS_REFERENCE_TABLES="$reference" exec /usr/bin/python3 -B \
    tests/desktop/make_screenshot.py --program "$program" --out docs/screenshot.png
