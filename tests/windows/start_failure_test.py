# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Colour Bands developers
"""The portable program, broken as a copied or half-unpacked folder can be, under wine on a
private X server: it shows why in a Russian message box (read from outside by
message_box_reader.exe, which then presses OK) and ends with status 1.

usage: start_failure_test.py --zip colour-bands-X.Y.Z-windows.zip --reader message_box_reader.exe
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




if __name__ == "__main__":
    run_portable_zip_tests(sys.modules[__name__])
