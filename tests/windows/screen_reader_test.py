# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Colour Bands developers
"""What a screen reader on Windows is told of the window, through UI Automation under wine
(uia_window_reader.exe, from outside the program, in the same prefix): the portable program
on a private X server, its window's node served by Qt's own provider (framework "Qt"), named
by the window's title, a window by its control type.

usage: screen_reader_test.py --zip colour-bands-X.Y.Z-windows.zip --reader uia_window_reader.exe
                             --wine WINE --wineserver WINESERVER
"""

import argparse
import os
import shutil
import sys
import unittest
import zipfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "desktop"))

from fresh_wine_prefix import Wine_Prefix  # noqa: E402
from x_session import Desktop_Session, skip_or_fail  # noqa: E402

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


def main():
    global args, session, prefix
    parser = argparse.ArgumentParser()
    for name in ("--zip", "--reader", "--wine", "--wineserver"):
        parser.add_argument(name, required=True)
    args, rest = parser.parse_known_args()
    if shutil.which("Xvfb") is None:
        skip_or_fail("missing Xvfb; run scripts/setup.sh")
    if not os.path.isfile(args.zip):
        sys.exit(f"no portable zip at {args.zip}: build it with scripts/windows.sh")
    with Desktop_Session(screen="1024x768x24", bus=False) as opened:
        session = opened
        with Wine_Prefix(session, args.wine, args.wineserver) as made:
            prefix = made
            result = unittest.main(argv=[sys.argv[0], *rest], exit=False, verbosity=2).result
        ok = result.wasSuccessful()
        if not ok:
            session.keep_files = True
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
