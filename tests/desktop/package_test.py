#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Colour Bands developers
"""CPack makes a Debian package of the build: named and versioned after the project, with
its library dependencies and the fields of debian/control, holding the program, its
desktop files, manual page, copyright and changelog under /usr, and with no error or
warning from lintian; packed twice, into two folders, it is the same to the byte; a
software centre's catalogue composed from it keeps the program with its icon; the program
taken out of it with dpkg-deb starts on an X server and ends with status 0."""

import filecmp
import gzip
import os
import re
import subprocess
import unittest
import xml.etree.ElementTree as ElementTree

import harness
import icons
from install_test import APP_ID, project_version
from program import Running_Program
from x_session import poll

CONTENTS = [
    "./usr/bin/colour-bands",
    f"./usr/share/applications/{APP_ID}.desktop",
    *(f"./usr/share/icons/hicolor/{size}x{size}/apps/{APP_ID}.png"
      for size in (16, 32, 64, 128, 256)),
    f"./usr/share/icons/hicolor/scalable/apps/{APP_ID}.svg",
    f"./usr/share/metainfo/{APP_ID}.metainfo.xml",
    "./usr/share/man/man1/colour-bands.1.gz",
    "./usr/share/doc/colour-bands/copyright",
    "./usr/share/doc/colour-bands/changelog.gz",
]


def deb_field(deb, name):
    return subprocess.run(["dpkg-deb", "-f", deb, name], capture_output=True, text=True,
                          check=True).stdout.strip()


def control_field(paragraph, name):
    """A field of debian/control as dpkg-deb -f shows a field: the continuation lines as
    they stand."""
    with open(os.path.join(harness.args.source_dir, "debian/control"), encoding="utf-8") as f:
        stanza = re.split(r"\n\s*\n", f.read())[paragraph]
    stanza = "\n".join(line for line in stanza.splitlines() if not line.startswith("#"))
    value = re.search(rf"^{name}:[ \t]*(.*(?:\n[ \t].*)*)", stanza, re.M).group(1)
    return value.rstrip()


def pack(out):
    """cpack of the build into out, as the README gives it: no SOURCE_DATE_EPOCH of the
    caller's."""
    env = {k: v for k, v in os.environ.items() if k != "SOURCE_DATE_EPOCH"}
    made = subprocess.run(["cpack", "-G", "DEB", "--config",
                           os.path.join(harness.args.build_dir, "CPackConfig.cmake"),
                           "-B", out], capture_output=True, text=True, env=env)
    assert made.returncode == 0, made.stdout + made.stderr
    debs = [name for name in os.listdir(out) if name.endswith(".deb")]
    assert len(debs) == 1, debs
    return os.path.join(out, debs[0])


class Debian_Package(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.deb = pack(harness.session.log_path("package"))

    def test_the_package_is_named_and_versioned_after_the_project_with_its_dependencies(self):
        version = project_version(harness.args.build_dir)
        arch = subprocess.run(["dpkg", "--print-architecture"], capture_output=True,
                              text=True, check=True).stdout.strip()
        self.assertEqual(os.path.basename(self.deb), f"colour-bands_{version}_{arch}.deb")
        self.assertEqual(deb_field(self.deb, "Package"), "colour-bands")
        self.assertEqual(deb_field(self.deb, "Version"), version)
        self.assertEqual(deb_field(self.deb, "Architecture"), arch)
        self.assertTrue(deb_field(self.deb, "Maintainer"))
        self.assertTrue(deb_field(self.deb, "Description"))
        depends = [d.split()[0] for d in deb_field(self.deb, "Depends").split(", ")]
        for needed in ("libc6", "libqt6core6", "libqt6gui6", "libqt6widgets6",
                       "qt6-qpa-plugins"):
            self.assertIn(needed, depends)
        recommends = deb_field(self.deb, "Recommends").split(", ")
        for wanted in ("qt6-wayland", "qt6-translations-l10n"):
            self.assertIn(wanted, recommends)

    def test_the_fields_are_those_of_debian_control(self):
        # The package debhelper builds from debian/ says the same of itself.
        self.assertEqual(deb_field(self.deb, "Maintainer"), control_field(0, "Maintainer"))
        self.assertEqual(deb_field(self.deb, "Section"), control_field(0, "Section"))
        self.assertEqual(deb_field(self.deb, "Description"), control_field(1, "Description"))
        recommends = [" ".join(r.split()) for r in control_field(1, "Recommends").split(",")]
        self.assertEqual(deb_field(self.deb, "Recommends").split(", "),
                         [r for r in recommends if r])
        depends = deb_field(self.deb, "Depends").split(", ")
        self.assertEqual(depends[0], "qt6-qpa-plugins")

    def test_packed_again_into_another_folder_it_is_the_same_to_the_byte(self):
        again = pack(harness.session.log_path("package-again"))
        self.assertNotEqual(os.path.dirname(again), os.path.dirname(self.deb))
        self.assertTrue(filecmp.cmp(self.deb, again, shallow=False))

    def test_a_software_centre_catalogue_keeps_the_program_with_its_icon(self):
        root = harness.session.log_path("compose-root")
        out = harness.session.log_path("catalogue")
        subprocess.run(["dpkg-deb", "-x", self.deb, root], check=True)
        composed = subprocess.run(["appstreamcli", "compose", "--no-net", "--origin=colour-bands",
                                   f"--result-root={out}", root],
                                  capture_output=True, text=True)
        self.assertEqual(composed.returncode, 0, composed.stdout + composed.stderr)
        with gzip.open(os.path.join(out, "usr/share/swcatalog/xml/colour-bands.xml.gz")) as xml:
            catalogue = ElementTree.parse(xml).getroot()
        self.assertEqual([c.findtext("id") for c in catalogue.findall("component")], [APP_ID])
        cached = {(int(i.get("width")), int(i.get("height"))): i.text
                  for i in catalogue.findall("component/icon[@type='cached']")}
        # The sizes software centres show, each the package's own picture of that size.
        for size in (64, 128):
            self.assertEqual(cached.get((size, size)), f"{APP_ID}.png")
            png = os.path.join(out, "usr/share/swcatalog/icons/colour-bands",
                               f"{size}x{size}", f"{APP_ID}.png")
            theme = os.path.join(root, f"usr/share/icons/hicolor/{size}x{size}/apps/{APP_ID}.png")
            self.assertEqual(icons.from_png(png), icons.from_png(theme), f"{size} px")

    def test_lintian_finds_no_error_and_no_warning(self):
        # Information tags (I:) are left: in a debug build the program has no fortified
        # calls and keeps its .comment section; neither is an error of the package.
        checked = subprocess.run(["lintian", "--fail-on", "error,warning",
                                  "--no-tag-display-limit", self.deb],
                                 capture_output=True, text=True)
        tags = [line for line in checked.stdout.splitlines() if line[:2] in ("E:", "W:")]
        self.assertEqual(tags, [], checked.stdout + checked.stderr)
        self.assertEqual(checked.returncode, 0, checked.stdout + checked.stderr)

    def test_the_package_holds_the_program_and_its_desktop_files_under_usr(self):
        listing = subprocess.run(["dpkg-deb", "-c", self.deb], capture_output=True, text=True,
                                 check=True).stdout.splitlines()
        files = {line.split()[-1]: line.split()[0] for line in listing
                 if not line.startswith("d")}
        self.assertEqual(sorted(files), sorted(CONTENTS))
        self.assertEqual(files["./usr/bin/colour-bands"], "-rwxr-xr-x")

    def test_the_program_taken_out_of_the_package_starts_and_ends_with_status_0(self):
        root = harness.session.log_path("extracted")
        subprocess.run(["dpkg-deb", "-x", self.deb, root], check=True)
        program_path = os.path.join(root, "usr/bin/colour-bands")
        kind = subprocess.run(["file", "-b", program_path], capture_output=True, text=True,
                              check=True).stdout
        self.assertIn("ELF", kind)
        self.assertIn("stripped", kind.replace("not stripped", ""))
        program = Running_Program(harness.session, program_path, LANG="ru_RU.UTF-8")
        self.assertEqual(program.size, (441, 407))
        poll("the first decoded values", lambda: program.outputs()["R_Full"] == (
            "999000 МОм", True))
        program.click("Exit_Btn")
        self.assertEqual(program.wait_exit(), 0, program.output())


if __name__ == "__main__":
    harness.run(extra_tools=["cpack", "dpkg-deb", "dpkg-shlibdeps", "file", "lintian",
                             "appstreamcli"])
