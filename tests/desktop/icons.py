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
