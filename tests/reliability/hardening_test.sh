#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Colour Bands developers
# Checks the built program with hardening-check (devscripts): position-independent,
# stack protector, fortified C library calls, read-only relocations bound at start.
#
#   hardening_test.sh PROGRAM BUILD_TYPE
#
# Not asked for:
#  - control-flow protection: Debian 12's C start files (crt1.o, crti.o, crtn.o) carry no
#    IBT/SHSTK property, so the linker drops it from every program built there, and the
#    distribution's own build flags do not ask for it;
#  - in a Debug build, fortified calls: fortification needs optimisation, so they exist
#    only in optimised builds (scripts/test.sh checks the release build too).
set -euo pipefail
program=$1 build_type=$2

if ! command -v hardening-check >/dev/null; then
    echo "FAIL: hardening-check is missing: scripts/setup.sh installs devscripts" >&2
    exit 1
fi
# hardening-check reads readelf's and objdump's output, which are translated: in English.
export LC_ALL=C LANGUAGE=
options=(--nocfprotection)
if [[ $build_type == Debug ]]; then
    options+=(--nofortify)
fi
hardening-check "${options[@]}" "$program"
