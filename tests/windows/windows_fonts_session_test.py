# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Colour Bands developers
"""The window tests under Windows' own fonts (windows_font_tests.exe, every case in one run):
Qt's windows platform, whose font database is Windows' (the offscreen one reads only Qt's
lib/fonts), on a private X server, in a fresh wine prefix holding the bitmap "MS Sans Serif"
the layout names (fresh_wine_prefix.py).

usage: windows_fonts_session_test.py --tests windows_font_tests.exe --wine WINE --wineserver WINESERVER
                             --winepath 'Z:\\...;...'
"""

import argparse
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "desktop"))

from fresh_wine_prefix import Wine_Prefix  # noqa: E402
from x_session import Desktop_Session, skip_or_fail  # noqa: E402


def main():
    parser = argparse.ArgumentParser()
    for name in ("--tests", "--wine", "--wineserver", "--winepath"):
        parser.add_argument(name, required=True)
    args = parser.parse_args()
    if shutil.which("Xvfb") is None:
        skip_or_fail("missing Xvfb; run scripts/setup.sh")
    with Desktop_Session(screen="1024x768x24", bus=False) as session:
        with Wine_Prefix(session, args.wine, args.wineserver, windows_fonts=True,
                         winepath=args.winepath) as prefix:
            result = prefix.run(args.tests, timeout=240, check=False, LC_ALL="ru_RU.UTF-8")
        sys.stdout.write(result.stdout.decode(errors="replace"))
        if result.returncode != 0:
            session.keep_files = True
    sys.exit(result.returncode)


if __name__ == "__main__":
    main()
