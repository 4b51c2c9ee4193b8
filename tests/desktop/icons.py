# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Colour Bands developers
"""Icons as lists of ARGB pixels, from a window's _NET_WM_ICON or from a PNG file, so the
two can be compared exactly. Fully transparent pixels all count as 0."""

import re
import subprocess


def _normal(argb):
    return argb if argb >> 24 else 0


def from_window(program):
    """Each picture the window offers its window manager, by (width, height)."""
    text = program.xprop("-notype", "-f", "_NET_WM_ICON", "32c", "_NET_WM_ICON")
    values = [int(v) for v in re.findall(r"\d+", text.partition("=")[2])]
    found, at = {}, 0
    while at + 2 <= len(values):
        width, height = values[at], values[at + 1]
        at += 2
        found[(width, height)] = [_normal(v) for v in values[at:at + width * height]]
        at += width * height
    return found


def size_of(png):
    out = subprocess.run(["identify", "-format", "%w %h", png], capture_output=True,
                         text=True, check=True).stdout
    width, height = map(int, out.split())
    return width, height


def from_png(png):
    rgba = subprocess.run(["convert", png, "-depth", "8", "rgba:-"], capture_output=True,
                          check=True).stdout
    return [_normal(rgba[i + 3] << 24 | rgba[i] << 16 | rgba[i + 1] << 8 | rgba[i + 2])
            for i in range(0, len(rgba), 4)]


def blown_up(pixels, size, scale):
    """A size x size picture with each pixel made a scale x scale block."""
    return [pixels[(y // scale) * size + x // scale]
            for y in range(size * scale) for x in range(size * scale)]


def from_svg(svg, size):
    """The scalable icon drawn at size x size px, as the desktop draws it."""
    png = subprocess.run(["rsvg-convert", "--width", str(size), "--height", str(size), svg],
                         capture_output=True, check=True).stdout
    rgba = subprocess.run(["convert", "png:-", "-depth", "8", "rgba:-"], input=png,
                          capture_output=True, check=True).stdout
    return [_normal(rgba[i + 3] << 24 | rgba[i] << 16 | rgba[i + 1] << 8 | rgba[i + 2])
            for i in range(0, len(rgba), 4)]


def shrunk(pixels, size, factor):
    """A size x size picture made factor times smaller, each pixel the mean of its block
    (colour channels only; the icons are opaque)."""
    small = size // factor
    out = []
    for y in range(small):
        for x in range(small):
            block = [pixels[(y * factor + dy) * size + x * factor + dx]
                     for dy in range(factor) for dx in range(factor)]
            mean = [sum(p >> shift & 0xFF for p in block) // len(block) for shift in (16, 8, 0)]
            out.append(0xFF000000 | mean[0] << 16 | mean[1] << 8 | mean[2])
    return out


def share_close(ours, theirs, tolerance=64):
    """The share of pixels whose every colour channel is within tolerance of the other's."""
    close = sum(all(abs((a >> shift & 0xFF) - (b >> shift & 0xFF)) <= tolerance
                    for shift in (16, 8, 0)) for a, b in zip(ours, theirs, strict=True))
    return close / len(ours)


def changes_inside_blocks(pixels, size, scale):
    """Of the places where a row changes colour from one pixel to the next, the share that
    lies inside a scale x scale block rather than on a block's edge: none for a picture
    blown up from one scale times smaller."""
    inside = edges = 0
    for y in range(size):
        for x in range(size - 1):
            if pixels[y * size + x] != pixels[y * size + x + 1]:
                edges += 1
                inside += (x + 1) % scale != 0
    return inside / edges if edges else 0.0
