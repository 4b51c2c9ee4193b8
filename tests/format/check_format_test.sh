#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Colour Bands developers
# scripts/check-format.sh on a small tree of its own: it names exactly the C++ files that
# are off (in any of the source folders, headers too, nothing else), fails, and with --fix
# leaves them as .clang-format says, after which it passes.
#
# Usage: check_format_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
if ! command -v clang-format-14 >/dev/null; then
    echo "clang-format-14 is not installed: skipped"
    exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work"/{scripts,decode,window,app,tests/window/support,bench,packaging}
cp "$source_dir/scripts/check-format.sh" "$work/scripts/"
cp "$source_dir/.clang-format" "$work/"

printf 'int f() {\n    return 1;\n}\n' >"$work/decode/formatted.cpp"
printf 'int  g( ) {return 2;}\n' >"$work/window/off.h"
printf 'int h()\n{\n  return 3;\n}\n' >"$work/tests/window/support/off_test.cpp"
printf 'int  not_a_source ;\n' >"$work/app/notes.txt"

fail() {
    echo "FAIL: $*"
    exit 1
}

status=0
bash "$work/scripts/check-format.sh" >"$work/out" 2>"$work/err" || status=$?
[[ $status == 1 ]] || fail "exit status $status with two files off, expected 1"
grep -q ': window/off.h$' "$work/err" || fail "window/off.h not named: $(cat "$work/err")"
grep -q ': tests/window/support/off_test.cpp$' "$work/err" ||
    fail "tests/window/support/off_test.cpp not named: $(cat "$work/err")"
! grep -q 'formatted.cpp\|notes.txt' "$work/err" || fail "named a file that is not off: $(cat "$work/err")"

bash "$work/scripts/check-format.sh" --fix >/dev/null 2>&1 || fail "--fix failed"
[[ "$(cat "$work/window/off.h")" == $'int g() {\n    return 2;\n}' ]] ||
    fail "window/off.h after --fix: $(cat "$work/window/off.h")"
[[ "$(cat "$work/app/notes.txt")" == 'int  not_a_source ;' ]] || fail "--fix touched a text file"
bash "$work/scripts/check-format.sh" >/dev/null 2>&1 || fail "still off after --fix"
echo "check-format names the files off and --fix mends them"
