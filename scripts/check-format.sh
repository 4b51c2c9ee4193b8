#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Colour Bands developers
# Checks that every C++ source of the project is formatted as .clang-format says, and names
# the files that are not. Debian 12's clang-format 14 decides: another version breaks some
# lines differently, so the check asks for that one by name.
#
#   check-format.sh          check; exit status 1 and the files' names when one is off
#   check-format.sh --fix    format those files in place
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

format=clang-format-14
if ! command -v "$format" >/dev/null; then
    echo "check-format: $format not found (scripts/packages/tests.txt lists it)" >&2
    exit 2
fi

# Every folder of C++ sources; nothing in them is generated or taken from elsewhere (the
# tests' GoogleTest for Windows is built from the system's sources, not copied here).
mapfile -t sources < <(find decode window app tests bench packaging -type f \
                           \( -name '*.cpp' -o -name '*.h' \) | LC_ALL=C sort)

off=()
for file in "${sources[@]}"; do
    if ! "$format" --dry-run --Werror "$file" >/dev/null 2>&1; then
        off+=("$file")
    fi
done

if ((${#off[@]} == 0)); then
    echo "check-format: ${#sources[@]} files formatted as .clang-format says"
    exit 0
fi
if [[ ${1:-} == --fix ]]; then
    "$format" -i "${off[@]}"
    printf 'check-format: formatted %s\n' "${off[@]}"
    exit 0
fi
printf 'check-format: not formatted as .clang-format says: %s\n' "${off[@]}" >&2
echo "check-format: bash scripts/check-format.sh --fix formats them" >&2
exit 1
