#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Colour Bands developers
# Every source of the project's own (C++, Python, shell, CMake) names its licence in an SPDX
# line, as LICENSE and debian/copyright state it, so a file copied out of the tree still
# says under which terms. Names the files that do not.
#
# Usage: licence_lines_test.sh SOURCE_DIR
set -euo pipefail
cd "$1"
# What a tree has of these: a source package may leave out what only a checkout has.
roots=()
for root in decode window app tests bench packaging scripts cmake .ci CMakeLists.txt \
    debian/rules debian/tests/smoke; do
    [[ -e "$root" ]] && roots+=("$root")
done
mapfile -t sources < <(find "${roots[@]}" -type f \
                           \( -name '*.cpp' -o -name '*.h' -o -name '*.py' -o -name '*.sh' \
                              -o -name '*.sh.in' -o -name '*.cmake' -o -name CMakeLists.txt \
                              -o -name run -o -name rules -o -name smoke \) | LC_ALL=C sort)
missing=()
for file in "${sources[@]}"; do
    if ! head -n 4 "$file" | grep -q 'SPDX-License-Identifier: MIT'; then
        missing+=("$file")
    fi
done
if ((${#missing[@]})); then
    printf 'no SPDX licence line in its first lines: %s\n' "${missing[@]}" >&2
    exit 1
fi
echo "${#sources[@]} sources name their licence"
