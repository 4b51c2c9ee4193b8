#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Colour Bands developers
"""Writes the program's icon pictures as one Windows icon file (.ico), for the .exe's own icon.

Each XPM picture goes in as it is drawn: a 4-bit palette image of its own colours (at most
16) with its transparency mask, the form Windows has shown icons in since 16-colour screens,
so every pixel is the XPM's pixel. A PNG picture (the larger sizes, drawn from the scalable
icon) goes in as it is, in full colour with its alpha: Windows reads PNG images inside an
icon since Vista.

usage: xpm_to_ico.py OUT.ico ICON.xpm|ICON.png [ICON.xpm|ICON.png ...]
"""

import re
import struct
import sys

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def read_xpm(path):
    """(width, height, palette as a list of (r, g, b) or None for transparent, rows of indices)."""
    with open(path, encoding="ascii") as f:
        strings = re.findall(r'"((?:[^"\\]|\\.)*)"', f.read())
    width, height, colours, per_pixel = (int(v) for v in strings[0].split()[:4])
    palette, index_of = [], {}
    for line in strings[1 : 1 + colours]:
        key, rest = line[:per_pixel], line[per_pixel:].split()
        value = rest[rest.index("c") + 1]
        if value.lower() == "none":
            colour = None
        elif re.fullmatch(r"#[0-9A-Fa-f]{6}", value):
            colour = tuple(int(value[i : i + 2], 16) for i in (1, 3, 5))
        else:
            sys.exit(f"xpm_to_ico: {path}: colour {value!r} is not #RRGGBB or None")
        index_of[key] = len(palette)
        palette.append(colour)
    if len(palette) > 16:
        sys.exit(f"xpm_to_ico: {path}: {len(palette)} colours, a 16-colour icon holds 16")
    rows = []
    for line in strings[1 + colours : 1 + colours + height]:
        if len(line) != width * per_pixel:
            sys.exit(f"xpm_to_ico: {path}: a row is not {width} pixels wide")
        rows.append([index_of[line[i : i + per_pixel]] for i in range(0, len(line), per_pixel)])
    if len(rows) != height:
        sys.exit(f"xpm_to_ico: {path}: {len(rows)} rows, the header says {height}")
    return width, height, palette, rows


def padded(data):
    return data + b"\0" * (-len(data) % 4)


def icon_image(width, height, palette, rows):
    """One image of the file: header, palette, colour pixels and mask, both bottom-up."""
    header = struct.pack("<IiiHHIIiiII", 40, width, 2 * height, 1, 4, 0, 0, 0, 0, 16, 0)
    colours = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in (c or (0, 0, 0) for c in palette))
    colours += b"\0" * (64 - len(colours))
    pixels = mask = b""
    for row in reversed(rows):
        nibbles = row + [0] * (len(row) % 2)
        pixels += padded(bytes(nibbles[i] << 4 | nibbles[i + 1] for i in range(0, len(nibbles), 2)))
        bits = [1 if palette[i] is None else 0 for i in row] + [0] * (-len(row) % 8)
        mask += padded(bytes(sum(bits[i + j] << (7 - j) for j in range(8)) for i in range(0, len(bits), 8)))
    return header + colours + pixels + mask


def png_image(path):
    """(width, height, colours in the directory entry, bits a pixel, the file's bytes)."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != PNG_SIGNATURE or data[12:16] != b"IHDR":
        sys.exit(f"xpm_to_ico: {path}: not a PNG file")
    width, height, depth, colour_type = struct.unpack_from(">IIBB", data, 16)
    bits = {(8, 2): 24, (8, 6): 32}.get((depth, colour_type))
    if bits is None:
        sys.exit(f"xpm_to_ico: {path}: not 8-bit RGB or RGBA")
    if not 0 < width <= 256 or not 0 < height <= 256:
        sys.exit(f"xpm_to_ico: {path}: {width}x{height}, an icon holds at most 256x256")
    return width, height, 0, bits, data


def xpm_image(path):
    width, height, palette, rows = read_xpm(path)
    return width, height, 16, 4, icon_image(width, height, palette, rows)


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__.strip().splitlines()[-1])
    images = [png_image(path) if path.endswith(".png") else xpm_image(path)
              for path in sys.argv[2:]]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = len(out) + 16 * len(images)
    # A size of 256 is written 0 in the directory, which has one byte for it.
    for width, height, colours, bits, blob in images:
        out += struct.pack("<BBBBHHII", width % 256, height % 256, colours, 0, 1, bits,
                           len(blob), offset)
        offset += len(blob)
    blobs = [image[-1] for image in images]
    with open(sys.argv[1], "wb") as f:
        f.write(out + b"".join(blobs))


if __name__ == "__main__":
    main()
