#!/usr/bin/env python3
"""Check the hand-drawn program icons and render them to PNG for a look.

The XPM files are edited by hand; this script only reads them. It checks
that each one is well formed, square at its nominal size, uses at most 16
colours from the 16-colour VGA palette (plus "None" for transparency), and
has an array name that is a valid C identifier so the file can be #included.

    check_icon.py                      check icon-32.xpm and icon-16.xpm
    check_icon.py --png OUT.png [--scale N] FILE.xpm
                                       also write an enlarged PNG preview
"""

import argparse
import re
import struct
import sys
import zlib
from pathlib import Path

HERE = Path(__file__).resolve().parent

# Expected size of each committed icon, by file name.
ICONS = {"icon-32.xpm": 32, "icon-16.xpm": 16}

VGA_PALETTE = {
    "#000000", "#800000", "#008000", "#808000",
    "#000080", "#800080", "#008080", "#C0C0C0",
    "#808080", "#FF0000", "#00FF00", "#FFFF00",
    "#0000FF", "#FF00FF", "#00FFFF", "#FFFFFF",
}

# Shown in previews wherever the icon is transparent.
PREVIEW_BACKDROP = (0x33, 0x66, 0x99)


class XpmError(Exception):
    pass


def parse_xpm(text):
    """Return (array name, colour map, pixel rows) of an XPM 3 file."""
    if not text.startswith("/* XPM */"):
        raise XpmError("missing /* XPM */ header")
    m = re.search(r"char\s*\*\s*(?:const\s+)?(\w+)\s*\[\s*\]\s*=\s*\{", text)
    if not m:
        raise XpmError("no array declaration found")
    name = m.group(1)
    strings = re.findall(r'"([^"\\]*)"', text[m.end():])
    if not strings:
        raise XpmError("no strings in the array")
    fields = strings[0].split()
    if len(fields) < 4:
        raise XpmError("bad values line: %r" % strings[0])
    width, height, ncolours, cpp = (int(f) for f in fields[:4])
    if cpp != 1:
        raise XpmError("expected one character per pixel, got %d" % cpp)
    if len(strings) != 1 + ncolours + height:
        raise XpmError("expected %d strings, found %d"
                       % (1 + ncolours + height, len(strings)))
    colours = {}
    for line in strings[1:1 + ncolours]:
        key, rest = line[0], line[1:].split()
        if len(rest) != 2 or rest[0] != "c":
            raise XpmError("bad colour line: %r" % line)
        if key in colours:
            raise XpmError("colour key %r defined twice" % key)
        colours[key] = rest[1]
    rows = strings[1 + ncolours:]
    for y, row in enumerate(rows):
        if len(row) != width:
            raise XpmError("row %d is %d wide, not %d" % (y, len(row), width))
        for ch in row:
            if ch not in colours:
                raise XpmError("row %d uses undefined key %r" % (y, ch))
    return name, colours, rows


def check(path, size):
    """Return a list of problems with one icon file (empty when fine)."""
    try:
        name, colours, rows = parse_xpm(path.read_text())
    except (OSError, ValueError, XpmError) as err:
        return ["%s: %s" % (path.name, err)]
    problems = []
    if not re.fullmatch(r"[A-Za-z_]\w*", name):
        problems.append("array name %r is not a C identifier" % name)
    if len(rows) != size or len(rows[0]) != size:
        problems.append("size is %dx%d, expected %dx%d"
                        % (len(rows[0]), len(rows), size, size))
    real = {v.upper() for v in colours.values() if v.lower() != "none"}
    if len(real) > 16:
        problems.append("%d colours, at most 16 allowed" % len(real))
    off_palette = sorted(real - VGA_PALETTE)
    if off_palette:
        problems.append("colours outside the VGA palette: %s"
                        % ", ".join(off_palette))
    used = set("".join(rows))
    unused = sorted(set(colours) - used)
    if unused:
        problems.append("colour keys defined but unused: %s" % "".join(unused))
    return ["%s: %s" % (path.name, p) for p in problems]


def write_png(path, name_colours_rows, scale):
    """Write an enlarged RGB PNG using only the standard library."""
    _, colours, rows = name_colours_rows

    def rgb(key):
        value = colours[key]
        if value.lower() == "none":
            return bytes(PREVIEW_BACKDROP)
        return bytes.fromhex(value[1:])

    raw = bytearray()
    for row in rows:
        line = b"".join(rgb(ch) * scale for ch in row)
        for _ in range(scale):
            raw += b"\0" + line

    def chunk(tag, data):
        body = tag + data
        return (struct.pack(">I", len(data)) + body
                + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF))

    width, height = len(rows[0]) * scale, len(rows) * scale
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    Path(path).write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                           + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
                           + chunk(b"IEND", b""))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("xpm", nargs="?", help="render this file")
    parser.add_argument("--png", help="write an enlarged preview here")
    parser.add_argument("--scale", type=int, default=8)
    args = parser.parse_args()

    if args.png:
        if not args.xpm:
            parser.error("--png needs an XPM file to render")
        write_png(args.png, parse_xpm(Path(args.xpm).read_text()), args.scale)
        return 0

    problems = []
    for file_name, size in ICONS.items():
        problems += check(HERE / file_name, size)
    for problem in problems:
        print(problem, file=sys.stderr)
    if not problems:
        print("icons OK")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
