# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Colour Bands developers
"""Screenshots as plain RGB pixels, and the few measurements the tests make on them."""

import subprocess


class Image:
    def __init__(self, width, height, rgb):
        self.width, self.height, self.rgb = width, height, rgb

    def pixel(self, x, y):
        at = 3 * (y * self.width + x)
        return tuple(self.rgb[at:at + 3])

    def crop_rows(self, left, top, width, height):
        for y in range(top, top + height):
            at = 3 * (y * self.width + left)
            yield self.rgb[at:at + 3 * width]

    def ink_box(self, rect, background, tolerance=48):
        """Bounding box (left, top, right, bottom), inclusive, of the pixels in rect that
        differ from the background colour: where a text was drawn. None when there are none."""
        left, top, width, height = rect
        found = None
        for dy, row in enumerate(self.crop_rows(left, top, width, height)):
            for dx in range(width):
                r, g, b = row[3 * dx], row[3 * dx + 1], row[3 * dx + 2]
                if (abs(r - background[0]) + abs(g - background[1]) + abs(b - background[2])
                        > tolerance):
                    x, y = left + dx, top + dy
                    if found is None:
                        found = [x, y, x, y]
                    else:
                        found = [min(found[0], x), min(found[1], y), max(found[2], x),
                                 max(found[3], y)]
        return tuple(found) if found else None

    def save_png(self, path):
        header = f"P6 {self.width} {self.height} 255\n".encode()
        subprocess.run(["convert", "ppm:-", "-strip", path], input=header + bytes(self.rgb),
                       check=True)


def parse_ppm(data):
    # P6 header: magic, width, height, maxval, each followed by white space.
    fields, at = [], 0
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        start = at
        while not data[at:at + 1].isspace():
            at += 1
        fields.append(data[start:at])
    if fields[0] != b"P6" or fields[3] != b"255":
        raise ValueError("not an 8-bit binary PPM")
    width, height = int(fields[1]), int(fields[2])
    return Image(width, height, data[at + 1:at + 1 + 3 * width * height])


def grab(env, window):
    """The window's pixels as the X server shows them."""
    shot = subprocess.run(["import", "-window", window, "-depth", "8", "ppm:-"],
                          capture_output=True, check=True, env=env)
    return parse_ppm(shot.stdout)


def load(path):
    shot = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], capture_output=True,
                          check=True)
    return parse_ppm(shot.stdout)


def _luma(pixel):
    return pixel[0] + pixel[1] + pixel[2]


def run_of(image, x, y, horizontal, tolerance=24):
    """The pixels around (x, y), along a row or a column, of the colour at (x, y): the
    first and the one past the last, so a run from 10 to 20 is ten pixels."""
    colour = image.pixel(x, y)

    def same(px, py):
        other = image.pixel(px, py)
        return sum(abs(a - b) for a, b in zip(colour, other)) <= tolerance

    step_x, step_y = (1, 0) if horizontal else (0, 1)
    low_x, low_y = x, y
    while 0 < (low_x if horizontal else low_y) and same(low_x - step_x, low_y - step_y):
        low_x, low_y = low_x - step_x, low_y - step_y
    high_x, high_y = x, y
    limit = image.width if horizontal else image.height
    while (high_x if horizontal else high_y) + 1 < limit and same(high_x + step_x,
                                                                   high_y + step_y):
        high_x, high_y = high_x + step_x, high_y + step_y
    return (low_x, high_x + 1) if horizontal else (low_y, high_y + 1)


def block_detail(image, box, background, tolerance=48):
    """Of the 2x2 pixel blocks (at even coordinates) inside box that hold some ink, the
    share whose four pixels are not all alike: 0 for a picture made by doubling every
    pixel of a smaller one."""
    left, top, right, bottom = box

    def is_background(pixel):
        return sum(abs(a - b) for a, b in zip(pixel, background)) <= tolerance

    uniform = detailed = 0
    for y in range(top - top % 2, bottom + 1, 2):
        for x in range(left - left % 2, right + 1, 2):
            quad = [image.pixel(x, y), image.pixel(x + 1, y), image.pixel(x, y + 1),
                    image.pixel(x + 1, y + 1)]
            if all(is_background(p) for p in quad):
                continue
            if len(set(quad)) > 1:
                detailed += 1
            else:
                uniform += 1
    return detailed / max(1, uniform + detailed)


def edge_energy(image, box):
    """Sum of squared brightness steps between neighbouring pixels inside box. Sharp
    edges carry it all in one step; a blurred picture spreads it and loses most of it."""
    left, top, right, bottom = box
    energy = 0
    for y in range(top, bottom + 1):
        for x in range(left, right + 1):
            here = _luma(image.pixel(x, y))
            energy += (here - _luma(image.pixel(x + 1, y))) ** 2
            energy += (here - _luma(image.pixel(x, y + 1))) ** 2
    return energy
