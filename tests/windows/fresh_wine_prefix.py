# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Colour Bands developers
"""A fresh wine prefix on a test's private X server, with one wine server for its whole
life: its desktop process starts with the prefix and stays with the server, so it must be
made with the display the programs will use.

With windows_fonts, C:\\windows\\Fonts holds wine's clones of Windows' fonts (fonts-wine:
the bitmap "MS Sans Serif" of sserife.fon, Tahoma and the rest), where Windows has them and
where wine's registry of fonts looks for them, and Liberation Sans stands in under the names
of Windows' own TrueType faces the program asks for, which wine has not: "Arial" and
"Microsoft Sans Serif".
"""

import argparse
import glob
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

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
        """Runs a program to its end; its output comes through files, as wine's services,
        started on first use, live on with the server and would hold a pipe open."""
        with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
            result = subprocess.run([self.wine, *argv], env=self.env(**env),
                                    stdin=subprocess.DEVNULL, stdout=out, stderr=err,
                                    timeout=timeout, check=False)
            out.seek(0)
            err.seek(0)
            result.stdout, result.stderr = out.read(), err.read()
        if check and result.returncode != 0:
            raise AssertionError(f"wine {' '.join(argv)}: status {result.returncode}: "
                                 f"{result.stderr.decode(errors='replace')[-2000:]}")
        return result

    def popen(self, argv, **env):
        """Starts a program; its output goes to the session's log of that name."""
        log = open(self.session.log_path(os.path.basename(argv[0]) + ".log"), "wb")
        try:
            return self.session.popen([self.wine, *argv], env=self.env(**env),
                                      stdin=subprocess.DEVNULL, stdout=log,
                                      stderr=subprocess.STDOUT)
        finally:
            log.close()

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


def run_portable_zip_tests(module):
    """The main of a test of the portable zip with a helper of its own (--zip, --reader,
    --wine, --wineserver): the module's unittest cases run in one fresh prefix on a private
    X server, which they find as the module's args, session and prefix. Exits with their
    result; the session's files stay for a look when a case failed."""
    from x_session import Desktop_Session, skip_or_fail

    parser = argparse.ArgumentParser()
    for name in ("--zip", "--reader", "--wine", "--wineserver"):
        parser.add_argument(name, required=True)
    module.args, rest = parser.parse_known_args()
    if shutil.which("Xvfb") is None:
        skip_or_fail("missing Xvfb; run scripts/setup.sh")
    if not os.path.isfile(module.args.zip):
        sys.exit(f"no portable zip at {module.args.zip}: build it with scripts/windows.sh")
    with Desktop_Session(screen="1024x768x24", bus=False) as opened:
        module.session = opened
        with Wine_Prefix(opened, module.args.wine, module.args.wineserver) as made:
            module.prefix = made
            result = unittest.main(module=module, argv=[sys.argv[0], *rest], exit=False,
                                   verbosity=2).result
        ok = result.wasSuccessful()
        if not ok:
            opened.keep_files = True
    sys.exit(0 if ok else 1)
