#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Colour Bands developers
# Wraps the folder the program runs from into the installer (scripts/windows-package.sh runs
# it; the installer tests make an earlier version with it):
#   windows-installer.sh STAGE_DIR PRODUCT_NSH SETUP_EXE
# STAGE_DIR's parent holds the icon (colour-bands.ico) and gets the uninstaller's file list.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
stage="$1"
product="$2"
setup="$3"
# The uninstaller removes exactly the files the installer put down, deepest folders last.
filelist="$stage/../files.nsh"
(cd "$stage" && {
    find . -type f | LC_ALL=C sort | sed 's|^\./||; s|/|\\|g; s|.*|  Delete "$INSTDIR\\&"|'
    find . -mindepth 1 -type d | LC_ALL=C sort -r | sed 's|^\./||; s|/|\\|g; s|.*|  RMDir "$INSTDIR\\&"|'
}) >"$filelist"
makensis -V2 -INPUTCHARSET UTF8 -DPRODUCT="$product" -DSTAGE="$stage" -DFILELIST="$filelist" \
    -DOUTFILE="$setup" "$top/packaging/windows/installer.nsi"
