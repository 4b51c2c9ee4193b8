# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Colour Bands developers
"""The Windows installer under wine as a product: installing over an earlier version, into
another folder and uninstalling, each silently (/S) while the program runs; a program that
will not close; a copy that cannot be written; Windows 7. Every case is checked against the files in the prefix, the
Start menu and the Apps entry (the uninstall key), in one fresh prefix on a private X server.

The earlier version is made here from the build's own folder (scripts/windows-installer.sh),
as 0.9.0 with one file and one folder more than this version has.

usage: installer_test.py --installer SETUP.exe --stage STAGE_DIR --product PRODUCT.nsh
                         --version X.Y.Z --source SOURCE_DIR --stubborn-window EXE
                         --wine WINE --wineserver WINESERVER
"""

import argparse
import os
import shutil
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "desktop"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from x_session import Desktop_Session, poll, skip_or_fail  # noqa: E402
from wine_prefix import (DISPLAY_NAME, PROGRAMS, SHORTCUT, START_MENU, TITLE,  # noqa: E402
                         UNINSTALL_KEY, Wine_Prefix)

EARLIER_VERSION = "0.9.0"
# Only the earlier version has these.
EARLIER_ONLY = ("plugins/imageformats/qearlier.dll", "earlier-notes.txt")
OTHER_FOLDER = r"C:\Другая папка"
# Exit statuses of the silent installer and uninstaller (installer.nsi) besides NSIS's own:
# the program did not close, Windows is too old.
STATUS_PROGRAM_RUNS = 3
STATUS_OLD_WINDOWS = 4

args = None
session = None
prefix = None
earlier_installer = None


def files_under(folder):
    """Every file under folder, as a path relative to it with forward slashes."""
    found = set()
    for root, _, names in os.walk(folder):
        for name in names:
            found.add(os.path.relpath(os.path.join(root, name), folder).replace(os.sep, "/"))
    return found


def shipped_files():
    """What this version's installer puts down: the portable folder and the uninstaller."""
    return files_under(args.stage) | {"uninstall.exe"}


def make_earlier_installer(folder):
    stage = os.path.join(folder, "stage", "colour-bands")
    shutil.copytree(args.stage, stage)
    shutil.copy(os.path.join(args.stage, "..", "colour-bands.ico"), os.path.dirname(stage))
    for name in EARLIER_ONLY:
        path = os.path.join(stage, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as file:
            file.write("only in the earlier version\n")
    with open(os.path.join(args.product)) as file:
        product = file.read()
    product = product.replace(f'!define VERSION "{args.version}"',
                              f'!define VERSION "{EARLIER_VERSION}"')
    assert EARLIER_VERSION in product
    product_file = os.path.join(folder, "product.nsh")
    with open(product_file, "w") as file:
        file.write(product)
    setup = os.path.join(folder, "earlier-setup.exe")
    subprocess.run(["bash", os.path.join(args.source, "scripts", "windows-installer.sh"), stage,
                    product_file, setup], check=True)
    return setup


class Installer(unittest.TestCase):
    """The cases run in the order of their names, each on what the one before left."""

    def install(self, setup, folder=None):
        """The installer's exit status. A folder of one's own goes as /D=, which must come
        unquoted and last: through cmd, since wine would quote an argument with a space,
        started in the installer's folder, whose name may hold spaces too (cmd does not read
        the quotes wine would pass it)."""
        if folder is None:
            return prefix.wine(setup, "/S", check=False, timeout=120).returncode
        command = f"{os.path.basename(setup)} /S /D={folder}"
        return prefix.wine("cmd", "/c", command, check=False, timeout=120,
                           cwd=os.path.dirname(os.path.abspath(setup))).returncode

    def start_program(self, folder):
        process, _ = prefix.start(folder + r"\colour-bands.exe")
        self.addCleanup(Wine_Prefix.end, process)
        return process

    def assert_closed_cleanly(self, process):
        # WM_CLOSE ends the program as its close box does: status 0, not killed.
        self.assertEqual(process.wait(timeout=30), 0)

    def assert_installed(self, folder, version):
        self.assertEqual(files_under(prefix.unix_path(folder)), shipped_files())
        entry = prefix.registry(UNINSTALL_KEY)
        self.assertIsNotNone(entry, "no Apps entry")
        installed = prefix.windows_path(folder)
        self.assertEqual(entry["DisplayName"], DISPLAY_NAME)
        self.assertEqual(entry["DisplayVersion"], version)
        self.assertEqual(entry["Publisher"], "Colour Bands developers")
        self.assertEqual(entry["InstallLocation"], installed)
        self.assertEqual(entry["DisplayIcon"], installed + r"\colour-bands.exe,0")
        self.assertEqual(entry["QuietUninstallString"], f'"{installed}\\uninstall.exe" /S')
        # Apps shows KB: the files' sum, each rounded up at most.
        sizes = [os.path.getsize(os.path.join(args.stage, name)) for name in files_under(args.stage)]
        self.assertLessEqual(abs(entry["EstimatedSize"] - sum(sizes) / 1024), len(sizes))
        self.assertTrue(os.path.isfile(prefix.unix_path(SHORTCUT)))
        self.assertEqual(self.start_menu_entries(), {DISPLAY_NAME + ".lnk"})
        # Per user: nothing under the machine's keys.
        self.assertIsNone(prefix.registry(UNINSTALL_KEY.replace("HKCU", "HKLM")))

    def start_menu_entries(self):
        """The Start-menu entries besides those wine makes itself."""
        return set(os.listdir(prefix.unix_path(START_MENU))) - {"StartUp", "Administrative Tools"}

    def copies(self):
        """Every colour-bands.exe in the prefix's drive C."""
        drive_c = os.path.join(prefix.path, "drive_c")
        return [root for root, _, names in os.walk(drive_c) if "colour-bands.exe" in names]

    def test_1_an_upgrade_over_the_running_earlier_version_leaves_none_of_its_files(self):
        self.assertEqual(self.install(earlier_installer), 0)
        folder = prefix.unix_path(PROGRAMS)
        for name in EARLIER_ONLY:
            self.assertTrue(os.path.isfile(os.path.join(folder, name)), name)
        self.assertEqual(prefix.registry(UNINSTALL_KEY)["DisplayVersion"], EARLIER_VERSION)
        process = self.start_program(PROGRAMS)
        self.assertEqual(self.install(args.installer), 0)
        self.assert_closed_cleanly(process)
        # Neither the earlier files nor their folder: exactly this version's files.
        self.assertFalse(os.path.exists(os.path.join(folder, "plugins", "imageformats")))
        self.assert_installed(PROGRAMS, args.version)
        for name in ("LICENSE.txt", "licenses/README.txt", "licenses/LGPL-3.txt"):
            self.assertTrue(os.path.isfile(os.path.join(folder, name)), name)

    def test_2_an_install_into_another_folder_replaces_the_running_copy_found_through_apps(self):
        process = self.start_program(PROGRAMS)
        self.assertEqual(self.install(args.installer, OTHER_FOLDER), 0)
        self.assert_closed_cleanly(process)
        self.assertFalse(os.path.exists(prefix.unix_path(PROGRAMS)))
        self.assert_installed(OTHER_FOLDER, args.version)
        self.assertEqual(self.copies(), [prefix.unix_path(OTHER_FOLDER)])

    def test_3_a_copy_that_cannot_be_written_fails_and_leaves_the_installed_one(self):
        # A folder where a DLL should go: the file cannot be written, whoever runs it.
        blocked = prefix.unix_path(r"C:\blocked")
        os.makedirs(os.path.join(blocked, "Qt6Core.dll"))
        self.assertNotEqual(self.install(args.installer, r"C:\blocked"), 0)
        self.assertEqual(files_under(blocked), set())
        self.assertEqual(os.listdir(blocked), ["Qt6Core.dll"])
        self.assert_installed(OTHER_FOLDER, args.version)

    def test_4_a_program_that_will_not_close_keeps_both_from_changing_anything(self):
        stubborn = session.popen([args.wine, args.stubborn_window, TITLE], env=prefix.env(),
                                 stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                 stderr=subprocess.STDOUT)
        self.addCleanup(Wine_Prefix.end, stubborn)
        poll("the window that will not close", lambda: prefix.find_window(stubborn), timeout=40)
        self.assertEqual(self.install(args.installer), STATUS_PROGRAM_RUNS)
        self.assert_installed(OTHER_FOLDER, args.version)
        self.assertFalse(os.path.exists(prefix.unix_path(PROGRAMS)))
        # Run in place (_?=), the uninstaller's own status; started the usual way it hands
        # over to a copy of itself and ends at once. No quotes: wine would pass them to cmd
        # escaped, which cmd does not read.
        folder = prefix.windows_path(OTHER_FOLDER)
        command = f"cd /d {folder} && uninstall.exe /S _?={folder}"
        self.assertEqual(prefix.wine("cmd", "/c", command, check=False, timeout=120).returncode,
                         STATUS_PROGRAM_RUNS)
        self.assert_installed(OTHER_FOLDER, args.version)
        self.assertIsNone(stubborn.poll())
        Wine_Prefix.end(stubborn)
        # Gone from the desktop too, so that the next case's installer meets only the program.
        poll("the window that will not close to go", lambda: not self.windows_titled_vorna(),
             timeout=30, interval=0.2)

    def windows_titled_vorna(self):
        found = subprocess.run(["xdotool", "search", "--name", "^Vorna"], env=session.env(),
                               capture_output=True, text=True)
        return found.stdout.split()

    def test_5_uninstalling_while_the_program_runs_closes_it_and_leaves_nothing(self):
        process = self.start_program(OTHER_FOLDER)
        uninstaller = prefix.unix_path(OTHER_FOLDER + r"\uninstall.exe")
        prefix.wine(uninstaller, "/S", timeout=60)
        self.assert_closed_cleanly(process)
        # NSIS's uninstaller copies itself away and runs from there: wait for the folder.
        poll("the program's folder to go",
             lambda: not os.path.exists(prefix.unix_path(OTHER_FOLDER)), timeout=30, interval=0.2)
        self.assertIsNone(prefix.registry(UNINSTALL_KEY))
        self.assertEqual(self.start_menu_entries(), set())
        self.assertEqual(self.copies(), [])

    def test_6_windows_7_is_refused_before_anything_is_copied(self):
        prefix.wine("winecfg", "-v", "win7")
        self.addCleanup(prefix.wine, "winecfg", "-v", "win10")
        self.assertEqual(self.install(args.installer), STATUS_OLD_WINDOWS)
        self.assertFalse(os.path.exists(prefix.unix_path(PROGRAMS)))
        self.assertIsNone(prefix.registry(UNINSTALL_KEY))
        self.assertEqual(self.start_menu_entries(), set())


def main():
    global args, session, prefix, earlier_installer
    parser = argparse.ArgumentParser()
    parser.add_argument("--installer", required=True)
    parser.add_argument("--stage", required=True)
    parser.add_argument("--product", required=True)
    parser.add_argument("--version", required=True)
    parser.add_argument("--source", required=True)
    parser.add_argument("--stubborn-window", required=True)
    parser.add_argument("--wine", required=True)
    parser.add_argument("--wineserver", required=True)
    args, rest = parser.parse_known_args()
    missing = [tool for tool in ("Xvfb", "xdotool", "makensis") if shutil.which(tool) is None]
    if missing:
        skip_or_fail("missing " + ", ".join(missing) + "; run scripts/setup.sh")
    if not os.path.isfile(args.installer):
        sys.exit(f"no installer at {args.installer}: build it with scripts/windows.sh")
    ok = False
    with Desktop_Session(screen="1024x768x24", bus=False) as opened:
        session = opened
        earlier_installer = make_earlier_installer(os.path.join(session.tmp, "earlier"))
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
