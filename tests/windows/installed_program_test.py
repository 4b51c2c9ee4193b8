# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Colour Bands developers
"""The Windows installer under wine, as a user runs it: installed silently (/S) for the
current user into a fresh wine prefix, the installed program started from where the
installer put it on a private X server, its window checked from outside, Exit, and a
silent uninstall that leaves nothing behind.

Texts are read through the clipboard (Ctrl+C copies the whole reading): Qt's controls
are drawn, not native windows, and what Windows gives screen readers (UI Automation) does
not reach X under wine. Under wine the program's X window is its client area: the frame and
title bar would be the window manager's.

usage: installed_program_test.py --installer SETUP.exe --wine WINE --wineserver WINESERVER
       (COLOUR_BANDS_REFERENCE_TABLES names the reference data program)
"""

import argparse
import os
import shutil
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "desktop"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import layout  # noqa: E402
from x_session import Desktop_Session, poll, skip_or_fail  # noqa: E402
from wine_prefix import PROGRAMS, SHORTCUT, TITLE, UNINSTALL_KEY, Wine_Prefix  # noqa: E402

# The reading at start (every band white: 999 x 10^9 ohm, tolerance white) and after a
# click on the silver multiplier of band 4 (999 x 0.01 ohm), worked out by hand.
START_READING = "999000 МОм +80 % −20 %"
SILVER_READING = "9{sep}99 Ом +80 % −20 %"

args = None
session = None
prefix = None


class Installed_Program(unittest.TestCase):
    """The cases run in the order of their names: install, use, uninstall."""

    def test_1_silent_install_for_the_user_with_start_menu_entry_and_uninstaller(self):
        result = prefix.wine(args.installer, "/S", timeout=120)
        self.assertEqual(result.returncode, 0)
        folder = prefix.unix_path(PROGRAMS)
        for name in ("colour-bands.exe", "uninstall.exe", "qt.conf", "Qt6Core.dll",
                     "Qt6Gui.dll", "Qt6Widgets.dll", "plugins/platforms/qwindows.dll",
                     "plugins/styles/qwindowsvistastyle.dll"):
            self.assertTrue(os.path.isfile(os.path.join(folder, name)), name)
        self.assertTrue(os.path.isfile(prefix.unix_path(SHORTCUT)))
        entry = prefix.registry(UNINSTALL_KEY)
        self.assertIn("UninstallString", entry)
        self.assertIn("QuietUninstallString", entry)
        # Per user: nothing under the machine's keys.
        self.assertIsNone(prefix.registry(UNINSTALL_KEY.replace("HKCU", "HKLM")))

    def start(self, locale):
        process, window = prefix.start(PROGRAMS + r"\colour-bands.exe", locale)
        # A case that fails leaves no program running: the uninstaller could not remove it.
        self.addCleanup(Wine_Prefix.end, process)
        return process, window

    def geometry(self, window):
        info = subprocess.run(["xwininfo", "-id", window], env=session.env(),
                              capture_output=True, text=True, check=True).stdout
        values = {}
        for line in info.splitlines():
            key, _, value = line.strip().partition(":")
            values[key] = value.strip()
        return (int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"]),
                int(values["Width"]), int(values["Height"]))

    def window_functions(self, window):
        """The functions of _MOTIF_WM_HINTS, which wine sets from the window's styles."""
        hints = subprocess.run(["xprop", "-id", window, "-notype", "_MOTIF_WM_HINTS"],
                               env=session.env(), capture_output=True, text=True,
                               check=True).stdout
        flags, functions = (int(v, 0) for v in hints.split("=")[1].split(",")[:2])
        self.assertTrue(flags & 1, f"no functions in {hints.strip()}")
        names = {2: "resize", 4: "move", 8: "minimize", 16: "maximize", 32: "close"}
        return {name for bit, name in names.items() if functions & bit}

    def click(self, window, name):
        left, top, _, _ = self.geometry(window)
        x, y = layout.click_point(name)
        subprocess.run(["xdotool", "mousemove", str(left + x), str(top + y), "click", "1"],
                       env=session.env(), check=True)

    def clipboard(self):
        result = subprocess.run(["xclip", "-o", "-selection", "clipboard", "-t", "UTF8_STRING"],
                                env=session.env(), capture_output=True, timeout=10)
        return result.stdout.decode(errors="replace") if result.returncode == 0 else None

    def copied_reading(self, window, expected):
        """Ctrl+C until the clipboard holds the expected line (the program may still be
        handling the click); the last line copied if it never does."""
        last = []

        def copied():
            subprocess.run(["xdotool", "key", "ctrl+c"], env=session.env(), check=True)
            time.sleep(0.1)
            last[:] = [self.clipboard()]
            return last[0] == expected

        try:
            poll(f"the reading {expected!r}", copied, timeout=10, interval=0.2)
        except AssertionError:
            pass
        return last[0]

    def exit_status(self, process, window):
        self.click(window, "Exit_Btn")
        return process.wait(timeout=30)

    def test_2_window_size_title_texts_a_swatch_click_and_exit(self):
        process, window = self.start("ru_RU.UTF-8")
        width, height = (t // layout.TWIPS_PER_PIXEL for t in layout.CLIENT_TWIPS)
        self.assertEqual(self.geometry(window)[2:], (width, height))
        title = subprocess.run(["xprop", "-id", window, "_NET_WM_NAME"], env=session.env(),
                               capture_output=True, text=True, check=True).stdout
        self.assertEqual(title.strip(), f'_NET_WM_NAME(UTF8_STRING) = "{TITLE}"')
        # What wine offers the window manager follows the Windows frame: no sizing border
        # and no maximise box, but moving, minimising and closing.
        self.assertEqual(self.window_functions(window), {"move", "minimize", "close"})
        # Give the window the keyboard, as a click on its background does.
        left, top, _, _ = self.geometry(window)
        subprocess.run(["xdotool", "mousemove", str(left + 3), str(top + 3), "click", "1"],
                       env=session.env(), check=True)
        self.assertEqual(self.copied_reading(window, START_READING), START_READING)
        self.click(window, "L4_11")
        silver = SILVER_READING.format(sep=",")
        self.assertEqual(self.copied_reading(window, silver), silver)
        self.assertEqual(self.exit_status(process, window), 0)

    def test_3_the_decimal_separator_follows_the_regional_settings(self):
        # The Russian and the German settings write a decimal comma, the American a point.
        for locale, separator in (("de_DE.UTF-8", ","), ("en_US.UTF-8", ".")):
            with self.subTest(locale=locale):
                process, window = self.start(locale)
                self.click(window, "L4_11")
                expected = SILVER_READING.format(sep=separator)
                self.assertEqual(self.copied_reading(window, expected), expected)
                self.assertEqual(self.exit_status(process, window), 0)

    def test_4_silent_uninstall_leaves_nothing(self):
        uninstaller = os.path.join(prefix.unix_path(PROGRAMS), "uninstall.exe")
        self.assertTrue(os.path.isfile(uninstaller))
        # NSIS's uninstaller copies itself away and runs from there: wait for the folder.
        prefix.wine(uninstaller, "/S", timeout=60)
        poll("the program's folder to go",
             lambda: not os.path.exists(prefix.unix_path(PROGRAMS)), timeout=30, interval=0.2)
        self.assertFalse(os.path.exists(prefix.unix_path(SHORTCUT)))
        self.assertIsNone(prefix.registry(UNINSTALL_KEY))


def main():
    global args, session, prefix
    parser = argparse.ArgumentParser()
    parser.add_argument("--installer", required=True)
    parser.add_argument("--wine", required=True)
    parser.add_argument("--wineserver", required=True)
    args, rest = parser.parse_known_args()
    missing = [tool for tool in ("Xvfb", "xdotool", "xwininfo", "xprop", "xclip")
               if shutil.which(tool) is None]
    if missing:
        skip_or_fail("missing " + ", ".join(missing) + "; run scripts/setup.sh")
    if not os.path.isfile(args.installer):
        sys.exit(f"no installer at {args.installer}: build it with scripts/windows.sh")
    ok = False
    with Desktop_Session(screen="1024x768x24", bus=False) as opened:
        session = opened
        with Wine_Prefix(session, args.wine, args.wineserver,
                         os.path.join(session.tmp, "wine")) as opened_prefix:
            prefix = opened_prefix
            program = unittest.main(argv=[sys.argv[0], *rest], exit=False, verbosity=2)
            ok = program.result.wasSuccessful()
            if not ok:
                session.keep_files = True
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
