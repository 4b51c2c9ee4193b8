# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Colour Bands developers
# Sourced by the scripts: SOURCE_DATE_EPOCH, the time that archives and packages made from
# this tree carry in place of the time they were made, so the same commit gives the same
# bytes. The caller's value if set, else the last commit's time, else (a tree without git)
# the date of the newest debian/changelog entry.
if [[ -z "${SOURCE_DATE_EPOCH:-}" ]]; then
    root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
    SOURCE_DATE_EPOCH=
    if [[ -e "$root/.git" ]]; then
        SOURCE_DATE_EPOCH="$(git -C "$root" log -1 --format=%ct 2>/dev/null || true)"
    fi
    if [[ -z "$SOURCE_DATE_EPOCH" ]]; then
        SOURCE_DATE_EPOCH="$(date -d "$(sed -n 's/^ -- .*>  //p;T;q' "$root/debian/changelog")" +%s)"
    fi
    export SOURCE_DATE_EPOCH
    unset root
fi
