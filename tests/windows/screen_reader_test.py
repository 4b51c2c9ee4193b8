# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Colour Bands developers
"""What a screen reader on Windows is told of the window, through UI Automation under wine
(uia_window_reader.exe, from outside the program, in the same prefix): the portable program
on a private X server, its window's node served by Qt's own provider (framework "Qt"), named
by the window's title, a window by its control type.

usage: screen_reader_test.py --zip colour-bands-X.Y.Z-windows.zip --reader uia_window_reader.exe
                             --wine WINE --wineserver WINESERVER
"""

import os
import sys
import unittest
import zipfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "desktop"))

from fresh_wine_prefix import run_portable_zip_tests  # noqa: E402

args = None
session = None
prefix = None

TITLE = "Vorna...!"
UIA_WINDOW_CONTROL_TYPE = 50032  # UIA_WindowControlTypeId


class Screen_Reader(unittest.TestCase):
    def test_the_windows_node_comes_from_qt_with_its_title_and_the_window_role(self):
        folder = os.path.join(session.tmp, "portable")
        with zipfile.ZipFile(args.zip) as archive:
            archive.extractall(folder)
        program = prefix.popen([os.path.join(folder, "colour-bands", "colour-bands.exe")])
        try:
            read = prefix.run(args.reader, TITLE, "60", check=False, timeout=90)
            self.assertEqual(read.returncode, 0, read.stderr.decode(errors="replace"))
            name, control_type, framework = read.stdout.decode("utf-8").splitlines()
            self.assertEqual(framework, "Qt")
            self.assertEqual(name, TITLE)
            self.assertEqual(int(control_type), UIA_WINDOW_CONTROL_TYPE)
            self.assertIsNone(program.poll(), "the program ended while it was read")
        finally:
            if program.poll() is None:
                program.kill()
                program.wait(timeout=10)




if __name__ == "__main__":
    run_portable_zip_tests(sys.modules[__name__])
