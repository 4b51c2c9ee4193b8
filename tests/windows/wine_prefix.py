# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Colour Bands developers
"""A fresh wine prefix on a private desktop session, for the tests that install the program
and run it as a user would: one wine server for the prefix's whole life, Windows paths of
the user turned into the prefix's Unix ones, the registry read back, the installed program
started and its window found from outside.
"""

import os
import pwd
import subprocess

from x_session import poll

NAME = "colour-bands"
TITLE = "Vorna...!"
DISPLAY_NAME = "Цветовая маркировка"
UNINSTALL_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall" + "\\" + NAME
# Windows paths in the prefix of a user; wine names the user as the Unix one.
PROGRAMS = r"C:\users\{user}\AppData\Local\Programs" + "\\" + NAME
START_MENU = r"C:\users\{user}\AppData\Roaming\Microsoft\Windows\Start Menu\Programs"
SHORTCUT = START_MENU + "\\" + DISPLAY_NAME + ".lnk"


def user_name():
    return pwd.getpwuid(os.getuid()).pw_name


class Wine_Prefix:
    """Use as a context manager inside an open Desktop_Session."""

    def __init__(self, session, wine, wineserver, path, windows_version="win10"):
        self.session = session
        self.windows_version = windows_version
        self.wine_program = wine
        self.wineserver = wineserver
        self.path = path
        self.server = None

    def env(self, **extra):
        # A UTF-8 locale unless a case asks for another: wine names Unix files in the
        # locale's character set, and in C's it cannot create the Russian Start-menu entry.
        extra.setdefault("LC_ALL", "C.UTF-8")
        return self.session.env(WINEPREFIX=self.path, WINEDEBUG="-all",
                                WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d",
                                **extra)

    def __enter__(self):
        # One wine server for the whole test, started before the prefix is made: wineboot
        # would start one that ends the moment its last program does, under the next one.
        # The desktop process starts here and stays with the server: made without the
        # display, it would have no windows to offer later programs.
        self.server = self.session.popen([self.wineserver, "-f", "-p"], env=self.env(),
                                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        subprocess.run([self.wine_program, "wineboot", "-i"], env=self.env(),
                       stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=120, check=True)
        # The Windows version the programs are told (Debian's wine says Windows 7 unless
        # told otherwise; the installer refuses it).
        self.wine("winecfg", "-v", self.windows_version)
        # Wine draws "Arial" and "MS Sans Serif" in a serif face unless told which
        # installed face stands in for them.
        for face in ("Arial", "MS Sans Serif"):
            self.wine("reg", "add", r"HKCU\Software\Wine\Fonts\Replacements", "/v", face,
                      "/d", "Liberation Sans", "/f")
        return self

    def __exit__(self, *exc):
        subprocess.run([self.wineserver, "-k"], env=self.env(), check=False)
        if self.server:
            self.server.wait(timeout=10)

    def wine(self, *argv, check=True, timeout=60, cwd=None, **env):
        """Runs a Windows program; wine starts it in cwd, as its Z: drive names it."""
        result = subprocess.run([self.wine_program, *argv], env=self.env(**env), cwd=cwd,
                                stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, timeout=timeout)
        if check and result.returncode != 0:
            raise AssertionError(f"wine {' '.join(argv)}: status {result.returncode}: "
                                 f"{result.stderr.decode(errors='replace')[-2000:]}")
        return result

    def windows_path(self, path):
        return path.format(user=user_name())

    def unix_path(self, windows_path):
        rest = self.windows_path(windows_path)[3:].replace("\\", "/")
        return os.path.join(self.path, "drive_c", rest)

    def registry(self, key):
        """{name: value} of the key's own values (REG_DWORD as int), or None without the
        key. Through reg export, whose file is UTF-16: what reg query prints goes through
        the console's code page, which has no Cyrillic."""
        exported = os.path.join(self.path, "exported.reg")
        result = self.wine("reg", "export", key, self.windows_path_of(exported), "/y",
                           check=False)
        if result.returncode != 0:
            return None
        with open(exported, encoding="utf-16") as file:
            text = file.read()
        os.remove(exported)
        values, in_key = {}, False
        for line in text.replace("\\\n  ", "").splitlines():
            if line.startswith("["):
                in_key = line.strip("[]").lower() == key.replace("HKCU", "HKEY_CURRENT_USER").lower()
            elif in_key and line.startswith('"'):
                name, _, value = line[1:].partition('"=')
                if value.startswith("dword:"):
                    values[name] = int(value[6:], 16)
                else:
                    values[name] = value[1:-1].replace('\\"', '"').replace("\\\\", "\\")
        return values

    def windows_path_of(self, unix_path):
        """A Unix path as wine's Z: drive names it."""
        return "Z:" + os.path.abspath(unix_path).replace("/", "\\")

    def start(self, windows_program, locale="ru_RU.UTF-8"):
        """The program started under wine, and its one window once it shows."""
        process = self.session.popen([self.wine_program, self.windows_path(windows_program)],
                                     env=self.env(LC_ALL=locale), stdin=subprocess.DEVNULL,
                                     stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        window = poll("the program's window", lambda: self.find_window(process), timeout=40)
        return process, window

    def find_window(self, process):
        if process.poll() is not None:
            raise AssertionError(f"the program ended with status {process.returncode}: "
                                 f"{process.stdout.read().decode(errors='replace')}")
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Vorna"],
                               env=self.session.env(), capture_output=True, text=True)
        windows = found.stdout.split()
        return windows[0] if len(windows) == 1 else None

    @staticmethod
    def end(process):
        """Ends a program a case left running (a failed case), so that no later case
        meets it."""
        if process.poll() is None:
            process.kill()
            process.wait(timeout=10)
        process.stdout.close()
