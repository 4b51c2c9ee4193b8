#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Colour Bands developers
"""Prints, from a Debian machine-readable copyright file, the notices of the files under
one folder of the upstream source (the paragraphs whose Files lie there) followed by the
full text of each licence they name, as a plain text for people.

usage: copyright_notice.py COPYRIGHT FOLDER [--except SUBFOLDER]...
"""

import argparse
import re
import sys


def paragraphs(text):
    """[{field: value}] with continuation lines kept, " ." lines as empty lines."""
    found = []
    for block in re.split(r"\n\s*\n", text):
        fields, name = {}, None
        for line in block.splitlines():
            if line.startswith((" ", "\t")) and name:
                line = line[1:]
                fields[name] += "\n" + ("" if line.strip() == "." else line)
            elif ":" in line:
                name, _, value = line.partition(":")
                name = name.strip().lower()
                fields[name] = value.strip()
        if fields:
            found.append(fields)
    return found


def licence_names(expression):
    """The licences named in a License field's first line ("A or B", "A and B", "A with C")."""
    return [name for name in re.split(r"\s+(?:or|and)\s+|,\s*", expression.split(" with ")[0])
            if name]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("copyright")
    parser.add_argument("folder")
    parser.add_argument("--except", dest="excepted", action="append", default=[])
    args = parser.parse_args()
    with open(args.copyright, encoding="utf-8") as file:
        all_paragraphs = paragraphs(file.read())

    def ours(path):
        return path.startswith(args.folder) and not any(
            path.startswith(excepted) for excepted in args.excepted)

    chosen = [p for p in all_paragraphs if "files" in p and any(ours(f) for f in p["files"].split())]
    if not chosen:
        sys.exit(f"copyright_notice: no files under {args.folder} in {args.copyright}")
    standalone = {p["license"].split("\n")[0]: p["license"] for p in all_paragraphs
                  if "files" not in p and "license" in p}
    out, wanted = [], []
    for p in chosen:
        files = " ".join(f for f in p["files"].split() if ours(f))
        first, _, text = p["license"].partition("\n")
        out.append(f"Files: {files}\nCopyright: {p.get('copyright', '')}\nLicense: {first}")
        if text:
            out[-1] += "\n" + text
        wanted += [name for name in licence_names(first) if not text and name not in wanted]
    for name in wanted:
        if name not in standalone:
            sys.exit(f"copyright_notice: no text of the licence {name} in {args.copyright}")
        out.append("License: " + standalone[name])
    sys.stdout.write("\n\n".join(out) + "\n")


if __name__ == "__main__":
    main()
