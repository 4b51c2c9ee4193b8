#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Colour Bands developers
"""scripts/run.sh installs what building and running the program need and no tool of the
tests; scripts/test.sh installs every list; run.sh as a user without sudo names what to
install and how, and ends with status 1. What a list brings is worked out by apt itself,
for a machine with nothing installed (apt-get's simulation against an empty dpkg status),
so a test tool pulled in through a dependency is caught too.

Usage: package_lists_test.py --source-dir DIR [unittest options]"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

SKIP = 77  # ctest SKIP_RETURN_CODE

# Tools only the tests, benchmarks and package checks use.
TEST_TOOLS = ["xvfb", "xdotool", "x11-utils", "imagemagick", "at-spi2-core", "weston",
              "kwin-wayland", "mutter", "valgrind", "strace", "devscripts", "lintian",
              "googletest", "libgtest-dev", "libgmock-dev", "libbenchmark-dev", "debhelper",
              "mmdebstrap", "appstream", "desktop-file-utils", "python3-pyatspi", "jq",
              "clang", "clang-format-14"]

args = None
work = None


def listed(*names):
    out = subprocess.run(["bash", os.path.join(args.source_dir, "scripts/setup.sh"), "--print",
                          *names], capture_output=True, text=True, check=True).stdout
    return set(out.split())


def installed_on_a_bare_machine(packages):
    """Every package apt would install for these on a machine with nothing installed."""
    status = os.path.join(work, "status")
    open(status, "w").close()
    simulated = subprocess.run(
        ["apt-get", "-s", "-o", f"Dir::State::status={status}", "-o", "Debug::NoLocking=1",
         "install", "--no-install-recommends", *sorted(packages)],
        capture_output=True, text=True, env={**os.environ, "LC_ALL": "C", "LANGUAGE": ""})
    assert simulated.returncode == 0, simulated.stdout + simulated.stderr
    return set(re.findall(r"^Inst (\S+)", simulated.stdout, re.M))


def script_setup_calls(script):
    with open(os.path.join(args.source_dir, "scripts", script), encoding="utf-8") as text:
        return re.findall(r"^\s*bash scripts/setup\.sh([^\n#]*)", text.read(), re.M)


def build_depends(paragraph_field):
    """The packages of a relationship field of debian/control: (always, only with tests)."""
    with open(os.path.join(args.source_dir, "debian/control"), encoding="utf-8") as control:
        text = "\n".join(line for line in control.read().splitlines()
                         if not line.startswith("#"))
    field = re.search(rf"^{paragraph_field}:(.*(?:\n[ \t].*)*)", text, re.M).group(1)
    always, checked = set(), set()
    for relation in filter(None, (r.strip() for r in field.split(","))):
        name = relation.split()[0]
        (checked if "<!nocheck>" in relation else always).add(name)
    return always, checked


class Package_Lists(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.run_lists = listed("build", "run")
        cls.every_list = listed()
        cls.run_install = installed_on_a_bare_machine(cls.run_lists)

    def test_run_installs_the_build_and_run_lists_and_test_installs_every_list(self):
        self.assertEqual([call.split() for call in script_setup_calls("run.sh")],
                         [["build", "run"]])
        # The test command's first call installs every list, before anything is built.
        self.assertEqual(script_setup_calls("test.sh")[0].split(), [])

    def test_what_run_installs_holds_no_tool_of_the_tests(self):
        self.assertEqual(sorted(self.run_install & set(TEST_TOOLS)), [])
        # Nor any other program only the test lists name: what both share are libraries
        # Qt links, and the interpreters the build tools bring (Qt's development files bring
        # Python, dpkg-dev Perl; the Windows list names Perl for Qt's own build).
        shared = self.run_install & (self.every_list - self.run_lists)
        self.assertEqual(sorted(name for name in shared if not name.startswith("lib") and
                                name not in ("python3", "perl")), [])

    def test_the_check_sees_a_test_tool_brought_by_a_dependency(self):
        # The other side: a list that brought the tests' libraries by a package depending on
        # them would be caught; libgmock-dev depends on libgtest-dev.
        self.assertIn("libgtest-dev", installed_on_a_bare_machine(self.run_lists
                                                                  | {"libgmock-dev"}))
        self.assertTrue(set(TEST_TOOLS) <= self.every_list - self.run_lists,
                        sorted(set(TEST_TOOLS) - (self.every_list - self.run_lists)))

    def test_what_run_installs_builds_the_program_as_the_debian_package_does(self):
        always, checked = build_depends("Build-Depends")
        # debhelper's own package is the tool of the Debian build, not of run.sh.
        self.assertEqual(sorted(always - {"debhelper-compat"} - self.run_lists), [])
        self.assertEqual(sorted(checked - self.every_list), [])
        with open(os.path.join(args.source_dir, "debian/control"), encoding="utf-8") as control:
            depends = re.search(r"^Depends: ([^\n]*)", control.read(), re.M).group(1)
        for name in re.findall(r"(?:^|, )([a-z0-9][a-z0-9.+-]+)", depends):
            self.assertIn(name, self.run_install)


class Run_Without_Sudo(unittest.TestCase):
    """run.sh as a user who is not root and has no sudo, on a machine that lacks the
    packages (a stub dpkg-query that knows none): it names what to install and how, and
    ends with status 1 before building anything."""

    def test_run_names_the_missing_packages_and_the_command_and_ends_with_status_1(self):
        root = os.path.join(work, "no-sudo")
        shutil.copytree(os.path.join(args.source_dir, "scripts"), os.path.join(root, "scripts"))
        # The tools setup.sh uses, and no sudo; dpkg-query finds nothing installed; a cmake
        # that writes down that it was called.
        tools = os.path.join(root, "bin")
        os.makedirs(tools)
        for tool in ("bash", "cat", "sed", "tr", "sort", "dirname", "id", "env", "touch"):
            os.symlink(shutil.which(tool), os.path.join(tools, tool))
        stubs = {"dpkg-query": "exit 1", "cmake": f"touch {root}/cmake-ran; exit 1",
                 "apt-get": f"touch {root}/apt-get-ran; exit 1"}
        for name, body in stubs.items():
            with open(os.path.join(tools, name), "w") as stub:
                stub.write(f"#!{shutil.which('bash')}\n{body}\n")
            os.chmod(os.path.join(tools, name), 0o755)
        for folder, _, files in os.walk(root):
            os.chmod(folder, 0o777)
            for name in files:
                os.chmod(os.path.join(folder, name), 0o755)
        os.chmod(work, 0o755)
        # Not root: as nobody when the test runs as root.
        as_user = [] if os.getuid() != 0 else [shutil.which("setpriv"), "--reuid=65534", "--regid=65534",
                                                "--clear-groups"]
        ran = subprocess.run([*as_user, os.path.join(tools, "bash"),
                              os.path.join(root, "scripts/run.sh")],
                             capture_output=True, text=True,
                             env={"PATH": tools, "HOME": root, "LANG": "C.UTF-8"})
        self.assertEqual(ran.returncode, 1, ran.stdout + ran.stderr)
        self.assertNotIn("command not found", ran.stderr)
        self.assertRegex(ran.stderr, r"no sudo")
        missing = re.search(r"missing: (.*)", ran.stderr).group(1).split()
        self.assertEqual(sorted(missing), sorted(listed("build", "run")))
        self.assertIn("apt-get install --no-install-recommends " + " ".join(missing),
                      ran.stderr)
        self.assertFalse(os.path.exists(os.path.join(root, "cmake-ran")), "it went on to build")
        self.assertFalse(os.path.exists(os.path.join(root, "apt-get-ran")))


def main():
    global args, work
    parser = argparse.ArgumentParser()
    parser.add_argument("--source-dir", required=True)
    args, rest = parser.parse_known_args()
    args.source_dir = os.path.abspath(args.source_dir)
    if shutil.which("apt-get") is None or not any(
            "_Packages" in name for name in os.listdir("/var/lib/apt/lists")):
        reason = "no apt package lists (apt-get update has not run)"
        print(("FAIL: " if os.environ.get("CI") else "SKIP: ") + reason, file=sys.stderr)
        sys.exit(1 if os.environ.get("CI") else SKIP)
    work = tempfile.mkdtemp(prefix="colour-bands-package-lists-")
    try:
        result = unittest.main(module="__main__", argv=[sys.argv[0], *rest], exit=False,
                               verbosity=2).result
    finally:
        shutil.rmtree(work, ignore_errors=True)
    sys.exit(0 if result.wasSuccessful() else 1)


if __name__ == "__main__":
    main()
