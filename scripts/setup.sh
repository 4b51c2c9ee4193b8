#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Colour Bands developers
# Installs the Debian packages of the lists named on the command line, scripts/packages/
# NAME.txt, or of every list there when none is named. Safe to run again: packages already
# present are left alone and nothing is downloaded for them.
#
#   setup.sh [NAME...]           install (build run: what building and running need)
#   setup.sh --print [NAME...]   only print the packages, one a line
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

print=false
if [[ ${1:-} == --print ]]; then
    print=true
    shift
fi
lists=()
if (($#)); then
    for name in "$@"; do
        if [[ ! -f "$here/packages/$name.txt" ]]; then
            echo "setup: no package list $name (scripts/packages/$name.txt)" >&2
            exit 2
        fi
        lists+=("$here/packages/$name.txt")
    done
else
    lists=("$here"/packages/*.txt)
fi

mapfile -t wanted < <(cat "${lists[@]}" | sed 's/#.*//' | tr -s ' \t' '\n' | sed '/^$/d' | sort -u)
if $print; then
    printf '%s\n' "${wanted[@]}"
    exit 0
fi

missing=()
for pkg in "${wanted[@]}"; do
    status="$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)"
    [[ "$status" == "install ok installed" ]] || missing+=("$pkg")
done

if ((${#missing[@]})); then
    if [[ $(id -u) -eq 0 ]]; then
        sudo=()
    elif command -v sudo >/dev/null; then
        sudo=(sudo)
    else
        # Installing needs root: say what to install rather than fail on a missing sudo.
        {
            echo "setup: these Debian packages are missing: ${missing[*]}"
            echo "setup: installing them needs root, and there is no sudo here; as root, run"
            echo "    apt-get update && apt-get install --no-install-recommends ${missing[*]}"
            echo "setup: (or install sudo and allow yourself to use it), then run this again"
        } >&2
        exit 1
    fi
    echo "setup: installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The locales the tests start the program in, where the lists bring the tool that makes them.
if [[ " ${wanted[*]} " == *" locales "* ]]; then
    "$here/setup-locales.sh"
fi
