#!/usr/bin/env bash
# Makes docs/screenshot.png, the README's picture of the window, on a private X server
# (nothing shows on your screen). Give the program to use, or the release build is used,
# built first when it is not there.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

program="${1:-build/release/app/colour-bands}"
if [[ $# -eq 0 && ! -x $program ]]; then
    cmake --preset release
    cmake --build --preset release -j "$(nproc)" --target colour-bands
fi
mkdir -p docs
exec /usr/bin/python3 -B tests/desktop/make_screenshot.py --program "$program" \
    --out docs/screenshot.png
