#!/usr/bin/python3
"""`cmake --install` lays the program out as the freedesktop conventions want: the program
in bin/, a valid menu entry and AppStream description under the application id, the
window's own icon in the hicolor theme, and a manual page that formats without a warning;
the installed program runs."""

import configparser
import gzip
import os
import re
import subprocess
import unittest
import xml.etree.ElementTree as ElementTree

import harness
import icons
from program import Running_Program

APP_ID = "org.colourbands.ColourBands"
INSTALLED = [
    "bin/colour-bands",
    f"share/applications/{APP_ID}.desktop",
    f"share/icons/hicolor/16x16/apps/{APP_ID}.png",
    f"share/icons/hicolor/32x32/apps/{APP_ID}.png",
    f"share/metainfo/{APP_ID}.metainfo.xml",
    "share/man/man1/colour-bands.1.gz",
    "share/doc/colour-bands/copyright",
    "share/doc/colour-bands/changelog.gz",
]


def project_version(build_dir):
    with open(os.path.join(build_dir, "CMakeCache.txt")) as cache:
        return re.search(r"^CMAKE_PROJECT_VERSION:STATIC=(.*)$", cache.read(), re.M).group(1)


def read_desktop_file(path):
    entry = configparser.ConfigParser(interpolation=None, delimiters=("=",))
    entry.optionxform = str  # keys are case-sensitive
    entry.read(path, encoding="utf-8")
    return entry["Desktop Entry"]


class Install(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.prefix = harness.session.log_path("prefix")
        subprocess.run(["cmake", "--install", harness.args.build_dir, "--prefix", cls.prefix],
                       check=True, capture_output=True)

    def path(self, relative):
        return os.path.join(self.prefix, relative)

    def test_install_puts_the_program_in_bin_and_the_desktop_files_in_share(self):
        found = sorted(os.path.relpath(os.path.join(d, f), self.prefix)
                       for d, _, files in os.walk(self.prefix) for f in files)
        self.assertEqual(found, sorted(INSTALLED))
        self.assertTrue(os.access(self.path("bin/colour-bands"), os.X_OK))

    def test_the_desktop_file_is_valid_and_names_the_program_in_english_and_russian(self):
        desktop = self.path(f"share/applications/{APP_ID}.desktop")
        check = subprocess.run(["desktop-file-validate", desktop], capture_output=True,
                               text=True)
        self.assertEqual((check.returncode, check.stdout + check.stderr), (0, ""))
        entry = read_desktop_file(desktop)
        self.assertEqual(entry["Type"], "Application")
        self.assertEqual(entry["Name"], "Colour Bands")
        self.assertEqual(entry["Name[ru]"], "Цветовая маркировка")
        self.assertTrue(entry["Comment"])
        self.assertTrue(entry["Comment[ru]"])
        self.assertEqual(entry["Exec"], "colour-bands")
        self.assertEqual(entry["Icon"], APP_ID)
        self.assertIn("Electronics", entry["Categories"].split(";"))
        self.assertEqual(entry["Terminal"], "false")

    def test_the_metainfo_is_valid_and_describes_this_version_of_the_program(self):
        metainfo = self.path(f"share/metainfo/{APP_ID}.metainfo.xml")
        for command in (["validate", "--no-net", "--strict", metainfo],
                        ["validate-tree", "--no-net", "--strict", self.prefix]):
            check = subprocess.run(["appstreamcli", *command], capture_output=True, text=True)
            self.assertEqual(check.returncode, 0, check.stdout + check.stderr)
        root = ElementTree.parse(metainfo).getroot()
        lang = "{http://www.w3.org/XML/1998/namespace}lang"
        self.assertEqual(root.get("type"), "desktop-application")
        self.assertEqual(root.findtext("id"), APP_ID)
        self.assertEqual(root.findtext("launchable"), f"{APP_ID}.desktop")
        self.assertEqual([n.text for n in root.findall("name") if n.get(lang) == "ru"],
                         ["Цветовая маркировка"])
        self.assertEqual(root.findtext("provides/binary"), "colour-bands")
        self.assertEqual(root.find("releases/release").get("version"),
                         project_version(harness.args.build_dir))
        self.assertEqual([c.text for c in root.findall("supports/control")],
                         ["pointing", "keyboard"])
        self.assertTrue(root.findtext("developer_name"))

    def test_the_manual_page_formats_without_warnings_and_covers_what_a_user_needs(self):
        page = self.path("share/man/man1/colour-bands.1.gz")
        with gzip.open(page, "rt", encoding="utf-8") as source:
            roff = source.read()
        # groff with every warning on, for a plain terminal and a UTF-8 one, and man-db's
        # own run of it as a user would see it.
        for device in ("ascii", "utf8"):
            check = subprocess.run(["groff", "-ww", "-man", "-T" + device, "-z"], input=roff,
                                   capture_output=True, text=True)
            self.assertEqual((check.returncode, check.stderr), (0, ""), device)
        shown = subprocess.run(["man", "--warnings=w", "-E", "UTF-8", "-l", page],
                               capture_output=True, text=True,
                               env={**os.environ, "MANWIDTH": "80", "MAN_KEEP_FORMATTING": ""})
        self.assertEqual((shown.returncode, shown.stderr), (0, ""))
        text = re.sub(r"\s+", " ", shown.stdout)
        self.assertIn(f"colour-bands {project_version(harness.args.build_dir)}", text)
        for heading in ("NAME", "SYNOPSIS", "DESCRIPTION", "DECIMAL SEPARATOR", "ENVIRONMENT",
                        "EXIT STATUS"):
            self.assertIn(f"\n{heading}\n", shown.stdout)
        for words in ("colour-bands - read resistor", "LC_ALL if that is set, otherwise of "
                      "LC_NUMERIC, otherwise of LANG", "DISPLAY", "WAYLAND_DISPLAY",
                      "QT_QPA_PLATFORM", "8-bit"):
            self.assertIn(words, text)

    def test_the_theme_icons_are_the_pictures_the_installed_program_gives_its_window(self):
        program = Running_Program(harness.session, self.path("bin/colour-bands"))
        window_icons = icons.from_window(program)
        program.click("Exit_Btn")
        self.assertEqual(program.wait_exit(), 0, program.output())
        for size in (16, 32):
            png = self.path(f"share/icons/hicolor/{size}x{size}/apps/{APP_ID}.png")
            self.assertEqual(icons.size_of(png), (size, size))
            self.assertIn((size, size), window_icons)
            self.assertEqual(icons.from_png(png), window_icons[(size, size)], f"{size} px")


if __name__ == "__main__":
    harness.run(extra_tools=["cmake", "desktop-file-validate", "appstreamcli", "groff", "man"])
