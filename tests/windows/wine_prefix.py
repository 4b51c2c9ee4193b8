"""A fresh wine prefix on a test's private X server, with one wine server for its whole
life: its desktop process starts with the prefix and stays with the server, so it must be
made with the display the programs will use.

With windows_fonts, C:\\windows\\Fonts holds wine's clones of Windows' fonts (fonts-wine:
the bitmap "MS Sans Serif" of sserife.fon, Tahoma and the rest), where Windows has them and
where wine's registry of fonts looks for them, and Liberation Sans stands in under the names
of Windows' own TrueType faces the program asks for, which wine has not: "Arial" and
"Microsoft Sans Serif".
"""

import glob
import os
import shutil
import subprocess

WINE_FONTS = "/usr/share/wine/fonts"
TRUETYPE_STAND_INS = {"Arial": "Liberation Sans", "Microsoft Sans Serif": "Liberation Sans"}


class Wine_Prefix:
    def __init__(self, session, wine, wineserver, windows_fonts=False, winepath=""):
        self.session = session
        self.wine = wine
        self.wineserver = wineserver
        self.windows_fonts = windows_fonts
        self.winepath = winepath
        self.path = os.path.join(session.tmp, "wine")
        self.server = None

    def env(self, **extra):
        return self.session.env(WINEPREFIX=self.path, WINEDEBUG=extra.pop("WINEDEBUG", "-all"),
                                WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d",
                                WINEPATH=self.winepath, **extra)

    def run(self, *argv, timeout=120, check=True, **env):
        return subprocess.run([self.wine, *argv], env=self.env(**env), stdin=subprocess.DEVNULL,
                              capture_output=True, timeout=timeout, check=check)

    def popen(self, argv, **env):
        return self.session.popen([self.wine, *argv], env=self.env(**env),
                                  stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                  stderr=subprocess.STDOUT)

    def __enter__(self):
        self.server = self.session.popen([self.wineserver, "-f", "-p"], env=self.env(),
                                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.run("wineboot", "-i")
        if self.windows_fonts:
            raster = glob.glob(os.path.join(WINE_FONTS, "sserife*.fon"))
            if not raster:
                raise RuntimeError(f"no {WINE_FONTS}/sserife*.fon: install fonts-wine")
            fonts = os.path.join(self.path, "drive_c", "windows", "Fonts")
            for font in glob.glob(os.path.join(WINE_FONTS, "*")):
                shutil.copy(font, fonts)
            for face, stand_in in TRUETYPE_STAND_INS.items():
                self.run("reg", "add", r"HKCU\Software\Wine\Fonts\Replacements", "/v", face,
                         "/d", stand_in, "/f")
        return self

    def __exit__(self, *exc):
        subprocess.run([self.wineserver, "-k"], env=self.env(), check=False)
        if self.server:
            self.server.wait(timeout=10)
