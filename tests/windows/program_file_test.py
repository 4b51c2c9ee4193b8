"""The Windows program file itself, read back with binutils: a window program (no console),
relocatable and with a non-executable stack and heap, no time of linking in it, its icon the
same pictures as the window's, pixel for pixel, the project's version, its publisher and its
Russian name.

usage: program_file_test.py --program colour-bands.exe --version X.Y.Z --xpm A.xpm --xpm B.xpm
"""

import argparse
import os
import re
import struct
import subprocess
import sys
import tempfile
import unittest

args = None

RT_ICON, RT_GROUP_ICON, RT_VERSION = 3, 14, 16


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


class Program_File(unittest.TestCase):
    def test_a_relocatable_window_program_without_a_link_time(self):
        header = pe_header()
        self.assertRegex(header, r"Subsystem\s+00000002\s+\(Windows GUI\)")
        characteristics = int(re.search(r"DllCharacteristics\s+([0-9a-fA-F]+)", header)[1], 16)
        for flag, what in ((0x40, "dynamic base (ASLR)"), (0x100, "NX compatible"),
                           (0x20, "high-entropy ASLR")):
            self.assertTrue(characteristics & flag, what)
        self.assertRegex(header, r"Time/Date\s+Thu Jan  1 00:00:00 1970")

    def test_its_icon_is_the_windows_pictures_pixel_for_pixel(self):
        found = resources()
        groups = [data for (kind, _), data in found.items() if kind == RT_GROUP_ICON]
        self.assertEqual(len(groups), 1, "one icon group")
        _, _, count = struct.unpack_from("<HHH", groups[0])
        entries = [struct.unpack_from("<BBBBHHIH", groups[0], 6 + 14 * i) for i in range(count)]
        by_size = {entry[0]: found[(RT_ICON, entry[7])] for entry in entries}
        self.assertEqual(sorted(by_size), [16, 32])
        for path in args.xpm:
            want = xpm_pixels(path)
            with self.subTest(picture=os.path.basename(path)):
                self.assertEqual(icon_pixels(by_size[len(want)]), want)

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
    parser.add_argument("--version", required=True)
    parser.add_argument("--xpm", action="append", required=True)
    args, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0], *rest], verbosity=2)
