# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Colour Bands developers
"""The portable zip as a user unpacks it, and its making: the program's licence and those of
every library it ships, each library named with its licence and the exact source of its
build; the same bytes made again from folders whose names hold spaces, under a umask that
shuts out group and others, as under the usual one.

usage: package_test.py --zip ZIP --source SOURCE_DIR --build BUILD_DIR --qt QT_PREFIX
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
import zipfile

args = None

# What each licence file must be, by its opening words.
LICENCE_HEADINGS = {
    "licenses/LGPL-3.txt": ("GNU LESSER GENERAL PUBLIC LICENSE", "Version 3, 29 June 2007"),
    "licenses/GPL-3.txt": ("GNU GENERAL PUBLIC LICENSE", "Version 3, 29 June 2007"),
    "licenses/GCC-exception-3.1.txt": ("GCC RUNTIME LIBRARY EXCEPTION", "Version 3.1"),
}


def text_of(data):
    """A text file as shipped for Windows: CR LF lines, UTF-8 with a BOM when not ASCII."""
    text = data.decode("utf-8")
    if text.startswith("\ufeff"):
        text = text[1:]
    lines = text.split("\n")
    assert lines[-1] == "", "the last line ends"
    assert all(line.endswith("\r") for line in lines[:-1]), "CR LF lines"
    return "\n".join(line[:-1] for line in lines[:-1]) + "\n"


class Portable_Zip(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with zipfile.ZipFile(args.zip) as archive:
            cls.members = {info.filename[len("colour-bands/"):]: archive.read(info)
                           for info in archive.infolist()}

    def text(self, name):
        self.assertIn(name, self.members)
        return text_of(self.members[name])

    def test_the_programs_own_licence_is_the_source_trees(self):
        with open(os.path.join(args.source, "LICENSE"), encoding="utf-8") as file:
            licence = file.read()
        self.assertEqual(self.text("LICENSE.txt"), licence)
        self.assertIn("Permission is hereby granted, free of charge", licence)

    def test_the_licence_texts_are_the_ones_they_are_named_after(self):
        for name, headings in LICENCE_HEADINGS.items():
            with self.subTest(file=name):
                opening = " ".join(self.text(name).split()[:12])
                for heading in headings:
                    self.assertIn(heading, opening)
        winpthreads = self.text("licenses/winpthreads.txt")
        self.assertIn("Files: mingw-w64-libraries/winpthreads/*", winpthreads)
        self.assertIn("Permission is hereby granted", winpthreads)
        self.assertNotIn("tests_pthread", winpthreads)
        qt = self.text("licenses/Qt-copyright.txt")
        for bundled in ("freetype", "harfbuzz-ng", "pcre2", "libpng", "zlib"):
            self.assertIn("src/3rdparty/" + bundled, qt)

    def test_every_shipped_library_is_named_with_its_licence_files_and_source(self):
        readme = self.text("licenses/README.txt")
        paragraphs = readme.split("\n\n")
        libraries = [name for name in self.members
                     if name.endswith(".dll") or name.endswith(".qm")]
        self.assertGreater(len(libraries), 8)
        for library in libraries:
            windows_name = library.replace("/", "\\")
            with self.subTest(library=library):
                named = [p for p in paragraphs if re.search(r"(^|[\s,])" + re.escape(windows_name)
                                                            + r"([\s,]|$)", p)]
                self.assertEqual(len(named), 1, "named in one paragraph")
                licences = re.findall(r"[\w.-]+\.txt", named[0])
                self.assertTrue(licences, "with its licence")
                for licence in licences:
                    self.assertIn("licenses/" + licence, self.members)
                self.assertIn("Исходный код", named[0])
        # The GCC runtime under the GPL with the exception; Qt under the LGPL, with the
        # version of Qt's Debian source this build was made from and the script that builds it.
        gcc = next(p for p in paragraphs if "libstdc++-6.dll" in p)
        self.assertIn("GPL-3.txt", gcc)
        self.assertIn("GCC-exception-3.1.txt", gcc)
        qt = next(p for p in paragraphs if "Qt6Core.dll" in p)
        self.assertIn("LGPL-3.txt", qt)
        qt_version = re.match(r"(.+)-[0-9a-f]{16}$", os.path.basename(args.qt.rstrip("/")))[1]
        self.assertIn(f"qt6-base версии {qt_version}", qt)
        self.assertIn("scripts/windows-qt.sh", qt)

    def test_made_again_from_folders_with_spaces_under_either_umask_it_is_the_same_bytes(self):
        with tempfile.TemporaryDirectory(prefix="colour bands ") as tmp:
            # The scripts and packaging files from a copy of the source in a folder whose
            # name has spaces, the build's outputs from another.
            source = os.path.join(tmp, "source tree")
            for part in ("scripts", "packaging"):
                shutil.copytree(os.path.join(args.source, part), os.path.join(source, part))
            shutil.copy(os.path.join(args.source, "LICENSE"), source)
            build = os.path.join(tmp, "build dir")
            os.makedirs(os.path.join(build, "app"))
            for name in ("CMakeCache.txt", "product.nsh", "app/colour-bands.exe",
                         "app/colour-bands.ico"):
                shutil.copy(os.path.join(args.build, name), os.path.join(build, name))
            made = {}
            for umask in (0o022, 0o077):
                out = os.path.join(tmp, f"out {umask:03o}")
                subprocess.run(["bash", os.path.join(source, "scripts", "windows-package.sh"),
                                args.qt, build, out], check=True, stdout=subprocess.DEVNULL,
                               env=dict(os.environ, SOURCE_DATE_EPOCH="1700000000"),
                               preexec_fn=lambda umask=umask: os.umask(umask))
                made[umask] = {}
                for name in sorted(os.listdir(out)):
                    if name.endswith((".zip", ".exe")):
                        with open(os.path.join(out, name), "rb") as file:
                            made[umask][name] = file.read()
            zip_name = os.path.basename(args.zip)
            self.assertEqual(set(made[0o022]),
                             {zip_name, zip_name.replace("-windows.zip", "-setup.exe")})
            for name in made[0o022]:
                with self.subTest(file=name):
                    self.assertTrue(made[0o022][name] == made[0o077][name], "the same bytes")
            # And the same files as the build's own zip: every one there, stripped, with its
            # modes. (Sizes, not bytes: strip writes SOURCE_DATE_EPOCH into the DLLs' headers,
            # and the build's was its commit's time.)
            with open(os.path.join(tmp, "again.zip"), "wb") as file:
                file.write(made[0o077][zip_name])
            with zipfile.ZipFile(os.path.join(tmp, "again.zip")) as again:
                contents = {info.filename[len("colour-bands/"):]: (info.file_size, info.external_attr)
                            for info in again.infolist()}
            with zipfile.ZipFile(args.zip) as built:
                expected = {info.filename[len("colour-bands/"):]: (info.file_size, info.external_attr)
                            for info in built.infolist()}
            self.assertEqual(contents, expected)


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--zip", required=True)
    parser.add_argument("--source", required=True)
    parser.add_argument("--build", required=True)
    parser.add_argument("--qt", required=True)
    args, rest = parser.parse_known_args()
    if not os.path.isfile(args.zip):
        sys.exit(f"no zip at {args.zip}: build it with scripts/windows.sh")
    unittest.main(argv=[sys.argv[0], *rest], verbosity=2)
