#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Colour Bands developers
# Generates the locales the desktop tests start the program in. Safe to run again: when
# every one is there already, nothing is changed.
set -euo pipefail

# Lines of /etc/locale.gen: locale name and character set.
wanted=("ru_RU.UTF-8 UTF-8" "en_US.UTF-8 UTF-8" "de_DE.UTF-8 UTF-8" "fa_IR UTF-8")

# `locale -a` spells "ru_RU.UTF-8" as "ru_RU.utf8" and "fa_IR" in UTF-8 as "fa_IR.utf8".
have="$(locale -a 2>/dev/null | tr '[:upper:]' '[:lower:]' | sed 's/utf-8/utf8/')"
missing=()
for line in "${wanted[@]}"; do
    name="${line%% *}"
    key="$(echo "${name%%.*}.utf8" | tr '[:upper:]' '[:lower:]')"
    grep -qx "$key" <<<"$have" || missing+=("$line")
done
((${#missing[@]})) || exit 0

if [[ $(id -u) -eq 0 ]]; then sudo=(); else sudo=(sudo); fi
if ! command -v locale-gen >/dev/null; then
    echo "setup-locales: locale-gen not found (Debian package locales)" >&2
    exit 1
fi
echo "setup-locales: generating ${missing[*]%% *}"
for line in "${missing[@]}"; do
    # Uncomment the line when it is there, add it when it is not.
    pattern="^[#[:space:]]*${line//./\\.}[[:space:]]*\$"
    if grep -Eq "$pattern" /etc/locale.gen 2>/dev/null; then
        "${sudo[@]}" sed -i -E "s/${pattern}/${line}/" /etc/locale.gen
    else
        echo "$line" | "${sudo[@]}" tee -a /etc/locale.gen >/dev/null
    fi
done
"${sudo[@]}" locale-gen
