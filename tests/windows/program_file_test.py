# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Colour Bands developers
"""The Windows program file itself, read back with binutils: a window program (no console)
for Windows 10 and 11, relocatable and with a non-executable stack and heap, no time of
linking in it, its manifest, its icon the same pictures as the window's, pixel for pixel,
with larger ones drawn at their size, the project's version, its publisher and its Russian
name.

usage: program_file_test.py --program colour-bands.exe --ico colour-bands.ico --version X.Y.Z
                            --xpm A.xpm --xpm B.xpm
"""

import argparse
import os
import re
import struct
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree
import zlib

args = None

RT_ICON, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 3, 14, 16, 24
# The supportedOS id Windows 10 and Windows 11 both answer to.
WINDOWS_10_AND_11 = "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"


def pe_header():
    return subprocess.run(["x86_64-w64-mingw32-objdump", "-p", args.program],
                          capture_output=True, text=True, check=True).stdout


def resources():
    """{(type, name): data} from the file's resources, as windres writes them to a .res."""
    with tempfile.TemporaryDirectory() as tmp:
        res = os.path.join(tmp, "out.res")
        subprocess.run(["x86_64-w64-mingw32-windres", "-i", args.program, "-O", "res", "-o", res],
                       check=True)
        with open(res, "rb") as file:
            data = file.read()
    found, at = {}, 0
    while at < len(data):
        size, header_size = struct.unpack_from("<II", data, at)
        fields = data[at + 8:at + header_size]

        def ordinal_or_name(offset):
            if struct.unpack_from("<H", fields, offset)[0] == 0xFFFF:
                return struct.unpack_from("<H", fields, offset + 2)[0], offset + 4
            end = fields.index(b"\0\0", offset)
            end += (end - offset) % 2
            return fields[offset:end].decode("utf-16-le"), end + 2

        kind, offset = ordinal_or_name(0)
        name, _ = ordinal_or_name(offset)
        body = data[at + header_size:at + header_size + size]
        if size:
            found[(kind, name)] = body
        at += header_size + size + (-size % 4)
    return found


def xpm_pixels(path):
    """Rows of (r, g, b) from an XPM of #RRGGBB colours, one character a pixel."""
    with open(path, encoding="ascii") as file:
        strings = re.findall(r'"([^"]*)"', file.read())
    width, height, colours = (int(v) for v in strings[0].split()[:3])
    palette = {line[0]: tuple(int(line.split("#")[1][i:i + 2], 16) for i in (0, 2, 4))
               for line in strings[1:1 + colours]}
    return [[palette[c] for c in row] for row in strings[1 + colours:1 + colours + height]]


def icon_pixels(image):
    """Rows of (r, g, b), top first, of a 4-bit icon image (header, palette, pixels, mask)."""
    header_size, width, double_height, _, bits = struct.unpack_from("<IiiHH", image)
    assert bits == 4, f"{bits} bits a pixel, not 4"
    height = double_height // 2
    palette = [tuple(reversed(image[header_size + 4 * i:header_size + 4 * i + 3]))
               for i in range(16)]
    stride = ((width * 4 + 31) // 32) * 4
    start = header_size + 64
    rows = []
    for y in range(height):
        row = image[start + y * stride:start + (y + 1) * stride]
        rows.append([palette[(row[x // 2] >> (4 if x % 2 == 0 else 0)) & 15] for x in range(width)])
    return list(reversed(rows))


def png_pixels(data):
    """Rows of (r, g, b) of an 8-bit RGB or RGBA PNG without interlacing (as rsvg-convert
    writes them), unfiltered here by the PNG rules; alpha, all opaque in the icon, is
    checked and dropped."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    at, chunks = 8, {}
    while at < len(data):
        size, kind = struct.unpack_from(">I4s", data, at)
        chunks.setdefault(kind, b"")
        chunks[kind] += data[at + 8:at + 8 + size]
        at += 12 + size
    width, height, depth, colour_type, _, _, interlace = struct.unpack(">IIBBBBB", chunks[b"IHDR"])
    assert depth == 8 and colour_type in (2, 6) and interlace == 0
    channels = 4 if colour_type == 6 else 3
    raw = zlib.decompress(chunks[b"IDAT"])
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            left = line[x - channels] if x >= channels else 0
            up = previous[x]
            upper_left = previous[x - channels] if x >= channels else 0
            if kind == 1:
                line[x] = (line[x] + left) & 0xFF
            elif kind == 2:
                line[x] = (line[x] + up) & 0xFF
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - upper_left
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - upper_left)
                line[x] = (line[x] + (left if pa <= pb and pa <= pc else up if pb <= pc
                                      else upper_left)) & 0xFF
        if channels == 4:
            assert all(a == 255 for a in line[3::4]), "a transparent pixel"
        rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
        previous = line
    return rows


def shrunk(rows, factor):
    """The picture factor times smaller, each pixel the mean of its block."""
    size = len(rows) // factor
    return [[tuple(sum(rows[y * factor + dy][x * factor + dx][c]
                       for dy in range(factor) for dx in range(factor)) // factor ** 2
                   for c in range(3))
             for x in range(size)] for y in range(size)]


def share_close(ours, theirs, tolerance=64):
    pairs = [(a, b) for row_a, row_b in zip(ours, theirs, strict=True)
             for a, b in zip(row_a, row_b, strict=True)]
    return sum(all(abs(x - y) <= tolerance for x, y in zip(a, b)) for a, b in pairs) / len(pairs)


def changes_inside_blocks(rows, scale):
    """Of the places where a row changes colour, the share inside a scale x scale block
    rather than on a block's edge: none for a picture blown up scale times."""
    inside = edges = 0
    for row in rows:
        for x in range(len(row) - 1):
            if row[x] != row[x + 1]:
                edges += 1
                inside += (x + 1) % scale != 0
    return inside / edges if edges else 0.0


def ico_images(data):
    """{size: image bytes} of an .ico file, from its directory."""
    _, kind, count = struct.unpack_from("<HHH", data)
    assert kind == 1, "not an icon file"
    found = {}
    for i in range(count):
        width, height, _, _, _, _, size, offset = struct.unpack_from("<BBBBHHII", data, 6 + 16 * i)
        assert width == height
        found[width or 256] = data[offset:offset + size]
    return found


def group_images(found):
    """{size: image bytes} of the program file's one icon group."""
    groups = [data for (kind, _), data in found.items() if kind == RT_GROUP_ICON]
    assert len(groups) == 1, "one icon group"
    _, _, count = struct.unpack_from("<HHH", groups[0])
    entries = [struct.unpack_from("<BBBBHHIH", groups[0], 6 + 14 * i) for i in range(count)]
    return {entry[0] or 256: found[(RT_ICON, entry[7])] for entry in entries}


class Program_File(unittest.TestCase):
    def test_a_relocatable_window_program_without_a_link_time(self):
        header = pe_header()
        self.assertRegex(header, r"Subsystem\s+00000002\s+\(Windows GUI\)")
        characteristics = int(re.search(r"DllCharacteristics\s+([0-9a-fA-F]+)", header)[1], 16)
        for flag, what in ((0x40, "dynamic base (ASLR)"), (0x100, "NX compatible"),
                           (0x20, "high-entropy ASLR")):
            self.assertTrue(characteristics & flag, what)
        self.assertRegex(header, r"Time/Date\s+Thu Jan  1 00:00:00 1970")
        # Written for Windows 10: older systems refuse to start it rather than run it half.
        for field in ("SubsystemVersion", "OSystemVersion"):
            with self.subTest(field=field):
                self.assertRegex(header, rf"Major{field}\s+10\n")
                self.assertRegex(header, rf"Minor{field}\s+0\n")

    def test_its_manifest_asks_for_no_rights_and_names_windows_10_and_per_monitor_dpi(self):
        manifests = [data for (kind, _), data in resources().items() if kind == RT_MANIFEST]
        self.assertEqual(len(manifests), 1, "one manifest")
        root = ElementTree.fromstring(manifests[0])
        ns = {"v1": "urn:schemas-microsoft-com:asm.v1", "v3": "urn:schemas-microsoft-com:asm.v3",
              "compat": "urn:schemas-microsoft-com:compatibility.v1",
              "ws2005": "http://schemas.microsoft.com/SMI/2005/WindowsSettings",
              "ws2016": "http://schemas.microsoft.com/SMI/2016/WindowsSettings"}
        levels = root.findall(".//v3:requestedExecutionLevel", ns)
        self.assertEqual([(e.get("level"), e.get("uiAccess")) for e in levels],
                         [("asInvoker", "false")])
        systems = [e.get("Id").lower() for e in root.findall(".//compat:supportedOS", ns)]
        self.assertEqual(systems, [WINDOWS_10_AND_11])
        settings = root.find("v3:application/v3:windowsSettings", ns)
        self.assertIsNotNone(settings)
        self.assertEqual(settings.find("ws2016:dpiAwareness", ns).text.strip(), "PerMonitorV2")
        self.assertEqual(settings.find("ws2005:dpiAware", ns).text.strip(), "true/pm")

    def test_its_icon_is_the_windows_pictures_pixel_for_pixel(self):
        by_size = group_images(resources())
        self.assertEqual(sorted(by_size), [16, 32, 48, 256])
        for path in args.xpm:
            want = xpm_pixels(path)
            with self.subTest(picture=os.path.basename(path)):
                self.assertEqual(icon_pixels(by_size[len(want)]), want)

    def test_its_larger_pictures_are_the_same_icon_drawn_at_their_size(self):
        by_size = group_images(resources())
        small = {len(want): want for want in map(xpm_pixels, args.xpm)}
        large = {size: png_pixels(by_size[size]) for size in (256, 48)}
        for size, rows in large.items():
            self.assertEqual((len(rows), len(rows[0])), (size, size))
        # 256 px made 32 px again is the window's 32 px picture but for smoothed edges, and
        # 48 px made 16 px is the 256 px one made 16 px (the 16 px picture is drawn simpler).
        self.assertGreaterEqual(share_close(shrunk(large[256], 8), small[32]), 0.9)
        self.assertGreaterEqual(share_close(shrunk(large[48], 3), shrunk(large[256], 16)), 0.9)
        # Each is drawn at its size, not a small picture blown up, whose colour changes
        # would all lie on the edges of its blocks (the check itself: they do).
        for size, scale in ((256, 8), (48, 3)):
            with self.subTest(size=size):
                self.assertGreater(changes_inside_blocks(large[size], scale), 0.2)
                blown_up = [[row[x // scale] for x in range(size)]
                            for row in small[size // scale] for _ in range(scale)]
                self.assertEqual(changes_inside_blocks(blown_up, scale), 0.0)

    def test_the_icon_file_holds_the_same_pictures_as_the_program(self):
        with open(args.ico, "rb") as file:
            in_file = ico_images(file.read())
        self.assertEqual(in_file, group_images(resources()))

    def test_its_version_is_the_projects(self):
        versions = [data for (kind, _), data in resources().items() if kind == RT_VERSION]
        self.assertEqual(len(versions), 1)
        text = versions[0].decode("utf-16-le", errors="replace")
        fixed = struct.unpack_from("<IIII", versions[0], versions[0].index(b"\xbd\x04\xef\xfe"))
        major, minor, patch = (int(v) for v in args.version.split("."))
        self.assertEqual((fixed[2], fixed[3]), (major << 16 | minor, patch << 16))
        strings = text.replace("\0\0", "\0")
        self.assertIn("FileVersion\0" + args.version, strings)
        self.assertIn("OriginalFilename", text)
        # What Explorer's properties and Task Manager show: the publisher, and the program's
        # Russian name (the desktop entry's) as its description and product.
        for name, value in (("CompanyName", "Colour Bands developers"),
                            ("FileDescription", "Цветовая маркировка"),
                            ("ProductName", "Цветовая маркировка")):
            with self.subTest(name=name):
                self.assertIn(f"{name}\0{value}\0", strings)


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--ico", required=True)
    parser.add_argument("--version", required=True)
    parser.add_argument("--xpm", action="append", required=True)
    args, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0], *rest], verbosity=2)
