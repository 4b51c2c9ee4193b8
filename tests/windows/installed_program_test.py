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
import pwd
import shutil
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "desktop"))

import layout  # noqa: E402
from x_session import Desktop_Session, poll, skip_or_fail  # noqa: E402

TITLE = "Vorna...!"
NAME = "colour-bands"
UNINSTALL_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall" + "\\" + NAME
# Windows paths in the prefix of a user; wine names the user as the Unix one.
PROGRAMS = r"C:\users\{user}\AppData\Local\Programs" + "\\" + NAME
START_MENU = r"C:\users\{user}\AppData\Roaming\Microsoft\Windows\Start Menu\Programs"

# The reading at start (every band white: 999 x 10^9 ohm, tolerance white) and after a
# click on the silver multiplier of band 4 (999 x 0.01 ohm), worked out by hand.
START_READING = "999000 МОм +80 % −20 %"
SILVER_READING = "9{sep}99 Ом +80 % −20 %"

args = None
session = None
prefix = None


def wine_env(**extra):
    env = session.env(WINEPREFIX=prefix, WINEDEBUG="-all",
                      WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d", **extra)
    return env


def wine(*argv, check=True, timeout=60, **env):
    result = subprocess.run([args.wine, *argv], env=wine_env(**env), stdin=subprocess.DEVNULL,
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=timeout)
    if check and result.returncode != 0:
        raise AssertionError(f"wine {' '.join(argv)}: status {result.returncode}: "
                             f"{result.stderr.decode(errors='replace')[-2000:]}")
    return result


def user_name():
    return pwd.getpwuid(os.getuid()).pw_name


def unix_path(windows_path):
    user = user_name()
    drive_c = os.path.join(prefix, "drive_c")
    rest = windows_path.format(user=user)[3:].replace("\\", "/")
    return os.path.join(drive_c, rest)


def registry_has(key):
    return wine("reg", "query", key, check=False).returncode == 0


class Installed_Program(unittest.TestCase):
    """The cases run in the order of their names: install, use, uninstall."""

    def test_1_silent_install_for_the_user_with_start_menu_entry_and_uninstaller(self):
        result = wine(args.installer, "/S", timeout=120)
        self.assertEqual(result.returncode, 0)
        folder = unix_path(PROGRAMS)
        for name in ("colour-bands.exe", "uninstall.exe", "qt.conf", "Qt6Core.dll",
                     "Qt6Gui.dll", "Qt6Widgets.dll", "plugins/platforms/qwindows.dll",
                     "plugins/styles/qwindowsvistastyle.dll"):
            self.assertTrue(os.path.isfile(os.path.join(folder, name)), name)
        self.assertTrue(os.path.isfile(os.path.join(unix_path(START_MENU), NAME + ".lnk")))
        listed = wine("reg", "query", UNINSTALL_KEY).stdout.decode(errors="replace")
        self.assertIn("UninstallString", listed)
        self.assertIn("QuietUninstallString", listed)
        # Per user: nothing under the machine's keys.
        self.assertFalse(registry_has(UNINSTALL_KEY.replace("HKCU", "HKLM")))

    def start(self, locale):
        program = PROGRAMS.format(user=user_name()) + r"\colour-bands.exe"
        process = session.popen([args.wine, program], env=wine_env(LC_ALL=locale),
                                stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                stderr=subprocess.STDOUT)
        # A case that fails leaves no program running: the uninstaller could not remove it.
        self.addCleanup(self.end, process)
        window = poll("the program's window", lambda: self.find_window(process), timeout=40)
        return process, window

    @staticmethod
    def end(process):
        if process.poll() is None:
            process.kill()
            process.wait(timeout=10)
        process.stdout.close()

    def find_window(self, process):
        if process.poll() is not None:
            raise AssertionError(f"the program ended with status {process.returncode}: "
                                 f"{process.stdout.read().decode(errors='replace')}")
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Vorna"],
                               env=session.env(), capture_output=True, text=True)
        windows = found.stdout.split()
        return windows[0] if len(windows) == 1 else None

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
        uninstaller = os.path.join(unix_path(PROGRAMS), "uninstall.exe")
        self.assertTrue(os.path.isfile(uninstaller))
        # NSIS's uninstaller copies itself away and runs from there: wait for the folder.
        wine(uninstaller, "/S", timeout=60)
        poll("the program's folder to go", lambda: not os.path.exists(unix_path(PROGRAMS)),
             timeout=30, interval=0.2)
        self.assertFalse(os.path.exists(os.path.join(unix_path(START_MENU), NAME + ".lnk")))
        self.assertFalse(registry_has(UNINSTALL_KEY))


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
    with Desktop_Session(screen="1024x768x24", bus=False) as opened:
        session = opened
        prefix = os.path.join(session.tmp, "wine")
        server = None
        try:
            # A fresh prefix; one wine server for the whole test. Its desktop process starts
            # here and stays with the server: made without the display, it would have no
            # windows to offer later programs.
            server = session.popen([args.wineserver, "-f", "-p"], env=wine_env(),
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            subprocess.run([args.wine, "wineboot", "-i"], env=wine_env(),
                           stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL, timeout=120, check=True)
            # Wine draws "Arial" and "MS Sans Serif" in a serif face unless told which
            # installed face stands in for them.
            for face in ("Arial", "MS Sans Serif"):
                wine("reg", "add", r"HKCU\Software\Wine\Fonts\Replacements", "/v", face,
                     "/d", "Liberation Sans", "/f")
            program = unittest.main(argv=[sys.argv[0], *rest], exit=False, verbosity=2)
            ok = program.result.wasSuccessful()
            if not ok:
                session.keep_files = True
        finally:
            subprocess.run([args.wineserver, "-k"], env=wine_env(), check=False)
            if server:
                server.wait(timeout=10)
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
