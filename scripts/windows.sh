#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Colour Bands developers
# Builds the program for 64-bit Windows: Qt for Windows (built once, then found in the
# cache, scripts/windows-qt.sh), the program and its tests, the portable folder as a zip and
# the installer, into build/windows/:
#   colour-bands-<version>-windows.zip   unpack anywhere, run colour-bands.exe
#   colour-bands-<version>-setup.exe     installs for the current user (/S: silently)
# Run the tests afterwards with: ctest --test-dir build/windows/build -L windows
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$top"
source scripts/source-date-epoch.sh

qt="$(bash scripts/windows-qt.sh)"
out="$top/build/windows"
build="$out/build"
# A build made against another Qt keeps that Qt's paths in its cache: start it afresh.
if [[ -e "$build/CMakeCache.txt" ]] &&
    ! grep -qxF "Qt6_DIR:PATH=$qt/lib/cmake/Qt6" "$build/CMakeCache.txt"; then
    rm -rf "$build"
fi
mkdir -p "$out"

cmake -S "$top" -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_PREFIX_PATH="$qt" -DCMAKE_FIND_ROOT_PATH="$qt" \
    -DQT_HOST_PATH=/usr \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
    -DCOLOUR_BANDS_BENCH=OFF >/dev/null
cmake --build "$build"

bash "$top/scripts/windows-package.sh" "$qt" "$build" "$out"
