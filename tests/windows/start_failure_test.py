# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Colour Bands developers
"""The portable program, broken as a copied or half-unpacked folder can be, under wine on a
private X server: it shows why in a Russian message box (read from outside by
message_box_reader.exe, which then presses OK) and ends with status 1.

usage: start_failure_test.py --zip colour-bands-X.Y.Z-windows.zip --reader message_box_reader.exe
                             --wine WINE --wineserver WINESERVER
"""

import argparse
import os
import shutil
import subprocess
import sys
import unittest
import zipfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "desktop"))

from fresh_wine_prefix import Wine_Prefix  # noqa: E402
from x_session import Desktop_Session, skip_or_fail  # noqa: E402

args = None
session = None
prefix = None

TITLE = "colour-bands"
SAYS = "Программа не может открыть своё окно."
CAUSE = 'platform plugin "windows"'


def without_the_platform_plugin(folder):
    os.remove(os.path.join(folder, "plugins", "platforms", "qwindows.dll"))


def qt_conf_naming_another_plugins_folder(folder):
    with open(os.path.join(folder, "qt.conf"), "w", encoding="ascii") as conf:
        conf.write("[Paths]\nPrefix=.\nPlugins=elsewhere\n")


class Start_Failure(unittest.TestCase):
    def unpacked(self, name):
        folder = os.path.join(session.tmp, name)
        with zipfile.ZipFile(args.zip) as archive:
            archive.extractall(folder)
        return os.path.join(folder, "colour-bands")

    def test_a_broken_folder_says_why_in_a_russian_message_box_and_ends_with_status_1(self):
        for breaks in (without_the_platform_plugin, qt_conf_naming_another_plugins_folder):
            with self.subTest(breaks.__name__):
                folder = self.unpacked(breaks.__name__)
                breaks(folder)
                program = prefix.popen([os.path.join(folder, "colour-bands.exe")])
                try:
                    box = prefix.run(args.reader, TITLE, "60", check=False, timeout=90)
                    lines = box.stdout.decode("utf-8", errors="replace").splitlines()
                    self.assertEqual(box.returncode, 0, box.stderr.decode(errors="replace"))
                    self.assertEqual(lines[0], TITLE)
                    text = "\n".join(lines[1:])
                    self.assertTrue(text.startswith(SAYS), text)
                    self.assertIn(CAUSE, text)
                    # Ours instead of Qt's own English box, not before it.
                    self.assertNotIn("This application failed to start", text)
                    self.assertNotIn("QT_QPA_PLATFORM", text)
                    # The box closed, the program ends, with the status of a failed start.
                    self.assertEqual(program.wait(timeout=30), 1)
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
