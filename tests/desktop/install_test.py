#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Colour Bands developers
"""`cmake --install` lays the program out as the freedesktop conventions want: the program
in bin/, a valid menu entry and AppStream description under the application id, in
English and Russian, the window's own icon in the hicolor theme (16 and 32 px its own
pictures; the scalable icon, and the larger sizes drawn from it, the same pictogram
smooth), a manual page that formats without a warning, and the copyright and changelog of
debian/; the installed program runs."""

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
    *(f"share/icons/hicolor/{size}x{size}/apps/{APP_ID}.png" for size in (16, 32, 64, 128, 256)),
    f"share/icons/hicolor/scalable/apps/{APP_ID}.svg",
    f"share/metainfo/{APP_ID}.metainfo.xml",
    "share/man/man1/colour-bands.1.gz",
    "share/doc/colour-bands/copyright",
    "share/doc/colour-bands/changelog.gz",
]


def project_version(build_dir):
    with open(os.path.join(build_dir, "CMakeCache.txt")) as cache:
        return re.search(r"^CMAKE_PROJECT_VERSION:STATIC=(.*)$", cache.read(), re.M).group(1)


def changelog_entries(source_dir):
    """debian/changelog as (version, ISO date, [items]), newest first: each item's lines
    joined with single spaces."""
    with open(os.path.join(source_dir, "debian/changelog"), encoding="utf-8") as changelog:
        text = changelog.read()
    months = "Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec".split()
    entries = []
    for match in re.finditer(r"^\S+ \((\S+)\) .*?\n(.*?)\n -- .*?>  \w+, (\d+) (\w+) (\d+) ",
                             text, re.M | re.S):
        version, body, day, month, year = match.groups()
        items = [" ".join(item.split()) for item in re.split(r"^  \* ", body, flags=re.M)[1:]]
        entries.append((version, f"{year}-{months.index(month) + 1:02}-{int(day):02}", items))
    return entries


C_LOCALE = {**os.environ, "LC_ALL": "C.UTF-8", "LANGUAGE": ""}


def appstream_version():
    out = subprocess.run(["appstreamcli", "--version"], capture_output=True, text=True,
                         check=True, env=C_LOCALE).stdout
    return tuple(int(n) for n in re.search(r"(\d+)\.(\d+)", out).groups())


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
        # Where the menus of the field's other programs put them.
        self.assertEqual(entry["Categories"], "Science;Electronics;")
        self.assertEqual(entry["Terminal"], "false")

    def test_the_metainfo_is_valid_and_describes_this_version_of_the_program(self):
        metainfo = self.path(f"share/metainfo/{APP_ID}.metainfo.xml")
        for command in (["validate", "--no-net", "--strict", metainfo],
                        ["validate-tree", "--no-net", "--strict", self.prefix]):
            check = subprocess.run(["appstreamcli", *command], capture_output=True, text=True,
                                   env=C_LOCALE)
            issues = re.findall(r"^[EWI]: \S+ (\S+)(?: (\S+))?", check.stdout, re.M)
            if appstream_version() >= (1, 0):
                # AppStream 1.0 reads <developer_name>, which the 0.16 of Debian 12 needs,
                # as deprecated; it is the one issue it may find.
                known = [issue for issue in issues
                         if issue[0] != "developer-name-tag-deprecated"]
                self.assertEqual(known, [], check.stdout + check.stderr)
                self.assertNotRegex(check.stdout, r"(errors|warnings): \d", check.stdout)
            else:
                self.assertEqual(issues, [], check.stdout + check.stderr)
                self.assertEqual(check.returncode, 0, check.stdout + check.stderr)
        root = ElementTree.parse(metainfo).getroot()
        lang = "{http://www.w3.org/XML/1998/namespace}lang"
        self.assertEqual(root.get("type"), "desktop-application")
        self.assertEqual(root.findtext("id"), APP_ID)
        self.assertEqual(root.findtext("launchable"), f"{APP_ID}.desktop")
        self.assertEqual([n.text for n in root.findall("name") if n.get(lang) == "ru"],
                         ["Цветовая маркировка"])
        self.assertEqual(root.findtext("provides/binary"), "colour-bands")
        self.assertEqual([c.text for c in root.findall("categories/category")],
                         ["Science", "Electronics"])
        # The releases are the changelog's entries, the items their notes; the newest is
        # this version.
        releases = [(release.get("version"), release.get("date"),
                     [" ".join(li.text.split()) for li in release.findall("description/ul/li")])
                    for release in root.findall("releases/release")]
        self.assertEqual(releases, changelog_entries(harness.args.source_dir))
        self.assertEqual(releases[0][0], project_version(harness.args.build_dir))
        self.assertEqual([c.text for c in root.findall("supports/control")],
                         ["pointing", "keyboard"])
        # The developer as AppStream 0.16 (Debian 12) reads it, in both languages.
        self.assertEqual([(n.get(lang), n.text) for n in root.findall("developer_name")],
                         [(None, "Colour Bands developers"),
                          ("ru", "Разработчики «Цветовой маркировки»")])
        # Every paragraph of the description in Russian too: a catalogue shows a language's
        # description only when none of it is missing.
        paragraphs = root.findall("description/p")
        self.assertEqual([p.get(lang) for p in paragraphs], [None, "ru"] * (len(paragraphs) // 2))
        # Latin letters in the Russian text only in key names and the series' names.
        not_words = r"Ctrl\+[A-Z]|E\d+"
        for english, russian in zip(paragraphs[::2], paragraphs[1::2]):
            self.assertRegex(russian.text, "[а-яА-Я]")
            self.assertNotRegex(re.sub(not_words, "", russian.text), "[a-zA-Z]")
            self.assertNotRegex(english.text, "[а-яА-Я]")
            # The same keys, series and numbers in both.
            self.assertEqual(re.findall(not_words, english.text),
                             re.findall(not_words, russian.text))
        # What users look for in a catalogue, said in the description: from a value to its
        # colours, the hints, copying, the keyboard and screen readers.
        description = " ".join(" ".join(p.text.split()) for p in paragraphs[::2])
        for feature in ("Ctrl+F", "Ctrl+V", "the range its tolerance allows",
                        "standard series", "Ctrl+C copies", "from the keyboard alone",
                        "Screen readers"):
            self.assertIn(feature, description)

    def test_under_a_russian_locale_the_catalogue_describes_the_program_in_russian(self):
        # appstreamcli reads the system's own metainfo folder only: the installed one is
        # put in its place in a mount namespace of this command alone.
        as_root = ["unshare", "--mount", "--propagation", "private"]
        if os.getuid() != 0:
            as_root = ["unshare", "--map-root-user", "--mount"]
        script = ('mount --bind "$1" /usr/share/metainfo && exec appstreamcli get --details '
                  '--no-cache --cachepath "$2" "$3"')

        def details(locale):
            # AppStream takes the language from LANG, whatever LC_ALL says.
            cache = harness.session.log_path(f"appstream-cache-{locale}")
            os.makedirs(cache, exist_ok=True)
            return subprocess.run(
                [*as_root, "sh", "-c", script, "sh", self.path("share/metainfo"), cache, APP_ID],
                capture_output=True, text=True,
                env={**os.environ, "LANG": locale, "LC_ALL": locale, "LANGUAGE": ""})

        russian = details("ru_RU.UTF-8")
        if russian.returncode != 0 and "unshare" in russian.stderr:
            self.skipTest("no mount namespace for appstreamcli: " + russian.stderr.strip())
        self.assertEqual(russian.returncode, 0, russian.stdout + russian.stderr)
        shown = " ".join(russian.stdout.split())
        for words in ("Цветовая маркировка", "Номинал элемента по цветным полосам",
                      "Программа расшифровывает цветовую маркировку резисторов",
                      "Можно и наоборот", "Подсказки говорят больше",
                      "Окно программы на русском языке"):
            # appstreamcli wraps its lines and may drop the space where it does.
            self.assertIn(words.replace(" ", ""), shown.replace(" ", ""))
        # The catalogue keeps the developer.
        self.assertIn("Разработчики «Цветовой маркировки»", shown)
        self.assertNotIn("decodes the colour-band marking", shown)
        english = details("C.UTF-8")
        self.assertEqual(english.returncode, 0, english.stdout + english.stderr)
        shown = " ".join(english.stdout.split())
        self.assertIn("Colour Bands decodes the colour-band marking of resistors", shown)
        self.assertNotIn("Программа", shown)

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

    def test_the_copyright_and_the_changelog_are_those_of_the_debian_folder(self):
        debian = os.path.join(harness.args.source_dir, "debian")
        with open(os.path.join(debian, "copyright"), "rb") as source, \
             open(self.path("share/doc/colour-bands/copyright"), "rb") as installed:
            self.assertEqual(installed.read(), source.read())
        with open(os.path.join(debian, "changelog"), "rb") as source, \
             gzip.open(self.path("share/doc/colour-bands/changelog.gz"), "rb") as installed:
            self.assertEqual(installed.read(), source.read())

    def test_the_theme_icons_are_the_pictures_the_installed_program_gives_its_window(self):
        program = Running_Program(harness.session, self.path("bin/colour-bands"))
        window_icons = icons.from_window(program)
        program.click("Exit_Btn")
        self.assertEqual(program.wait_exit(), 0, program.output())
        for size in (16, 32):
            png = self.path(f"share/icons/hicolor/{size}x{size}/apps/{APP_ID}.png")
            self.assertEqual(icons.size_of(png), (size, size))
            self.assertEqual(icons.from_png(png), window_icons[(size, size)], f"{size} px")

        # The scalable icon drawn at 32 px is the window's 32 px picture but for the
        # smoothed edges of the round shapes.
        svg = self.path(f"share/icons/hicolor/scalable/apps/{APP_ID}.svg")
        self.assertGreaterEqual(icons.share_close(icons.from_svg(svg, 32), window_icons[(32, 32)]),
                                0.95)
        # Each larger size, made 32 px again, is that picture too; and it is drawn at its
        # size, not blown up: its edges do not keep to a grid of 32 x 32 blocks.
        for size in (64, 128, 256):
            png = self.path(f"share/icons/hicolor/{size}x{size}/apps/{APP_ID}.png")
            self.assertEqual(icons.size_of(png), (size, size))
            pixels = icons.from_png(png)
            scale = size // 32
            self.assertGreaterEqual(
                icons.share_close(icons.shrunk(pixels, size, scale), window_icons[(32, 32)]),
                0.95, f"{size} px")
            self.assertGreater(icons.changes_inside_blocks(pixels, size, scale), 0.2,
                               f"{size} px")
            # The check itself: the 32 px picture blown up has no change inside a block.
            blown_up = icons.blown_up(window_icons[(32, 32)], 32, scale)
            self.assertEqual(icons.changes_inside_blocks(blown_up, size, scale), 0.0)

if __name__ == "__main__":
    harness.run(extra_tools=["cmake", "desktop-file-validate", "appstreamcli", "groff", "man",
                             "rsvg-convert", "unshare"])
