#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Colour Bands developers
"""README's Install section works as written, on a copy of the sources: its commands, in
order, as a person types them (scripts/run.sh, which builds build/run and opens the window,
closed here as a person closes it; then `cmake --install build/run`, into a temporary
folder through DESTDIR instead of with sudo), install every file the section's table
lists, and its removal command takes them all away again.

    readme_install_test.py --source-dir DIR"""

import os
import re
import shutil
import subprocess
import unittest

import harness
from program import TITLE, send_delete_window
from x_session import poll


def install_section(readme):
    return readme[readme.index("\n## Install\n"):readme.index("\n### Debian package\n")]


def commands(section):
    """The lines of the section's first sh block, without their comments."""
    block = re.search(r"```sh\n(.*?)```", section, re.S).group(1)
    return [line.split("#")[0].strip() for line in block.splitlines() if line.split("#")[0].strip()]


def listed_files(section):
    """The files of the section's table that it names in full (a `…` stands for more; a
    bare name is in the folder of the one before it)."""
    table = section[section.index("| File | What it is |"):]
    table = table[:table.index("\n\n")]
    files = []
    for row in table.splitlines()[2:]:
        for name in re.findall(r"`([^`]+)`", row.split("|")[1]):
            if "…" in name:
                continue
            if "/" not in name:
                name = os.path.join(os.path.dirname(files[-1]), name)
            files.append(name)
    return files


class Readme_Install(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.copy = harness.session.log_path("sources")
        shutil.copytree(harness.args.source_dir, cls.copy,
                        ignore=shutil.ignore_patterns(".git", "build"))
        with open(os.path.join(cls.copy, "README.md"), encoding="utf-8") as readme:
            cls.section = install_section(readme.read())
        cls.destdir = harness.session.log_path("destdir")
        # Four processors for the build: run.sh builds with as many jobs as nproc counts.
        cls.processors = sorted(os.sched_getaffinity(0))[:4]

    def run_as_written(self, line):
        """One of the section's commands in the copy: sudo left out (the files go under
        DESTDIR instead); run.sh's window, once shown, closed by the desktop's close."""
        argv = line.split()
        if argv[0] == "sudo":
            argv = argv[1:]
        env = harness.session.env(DESTDIR=self.destdir)
        if argv[:2] == ["bash", "scripts/run.sh"]:
            with open(harness.session.log_path("run.sh.log"), "wb") as log:
                process = harness.session.popen(
                    ["taskset", "-c", ",".join(map(str, self.processors)), *argv],
                    cwd=self.copy, env=env, stdout=log, stderr=subprocess.STDOUT)

            def window():
                if process.poll() is not None:
                    raise AssertionError(f"run.sh ended with status {process.returncode}: " +
                                         open(log.name, errors="replace").read()[-3000:])
                found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name",
                                        "^" + re.escape(TITLE) + "$"],
                                       capture_output=True, text=True, env=env).stdout.split()
                return found and found[0]
            shown = poll("run.sh's window", window, timeout=1200)
            send_delete_window(harness.session.display, int(shown))
            self.assertEqual(process.wait(60), 0, open(log.name, errors="replace").read())
            return
        ran = subprocess.run(argv, cwd=self.copy, env=env, capture_output=True, text=True)
        self.assertEqual(ran.returncode, 0, f"{line}: {ran.stdout}{ran.stderr}")

    def test_the_commands_install_every_file_the_table_lists_and_the_removal_removes_them(self):
        lines = commands(self.section)
        self.assertEqual([line.split()[:2] for line in lines],
                         [["bash", "scripts/run.sh"], ["sudo", "cmake"]])
        prefix = re.search(r"--prefix (\S+)", lines[1]).group(1)
        for line in lines:
            self.run_as_written(line)
        installed = os.path.join(self.destdir, prefix.lstrip("/"))
        files = listed_files(self.section)
        self.assertIn("bin/colour-bands", files)
        self.assertGreaterEqual(len(files), 8, files)
        for name in files:
            self.assertTrue(os.path.isfile(os.path.join(installed, name)), name)
        # The removal, as written, with the manifest of this install.
        removal = re.search(r"`(xargs sudo rm < (\S+))`", self.section)
        self.assertIsNotNone(removal, "no removal command in the section")
        manifest = os.path.join(self.copy, removal.group(2))
        with open(manifest) as listed:
            paths = listed.read().split()
        # The manifest names the files as installed without DESTDIR: the removal goes to
        # the same files under it.
        self.assertTrue(all(path.startswith(prefix + "/") for path in paths), paths[:3])
        subprocess.run(["xargs", "rm"], input="\n".join(self.destdir + path for path in paths),
                       text=True, check=True)
        left = [os.path.join(folder, name) for folder, _, names in os.walk(self.destdir)
                for name in names]
        self.assertEqual(left, [])


if __name__ == "__main__":
    harness.run(extra_tools=["cmake", "taskset"], time_limit=1500)
