#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Colour Bands developers
"""The program builds the ways a distribution builds it, from a clean copy of the sources,
in the program's own locale (Russian): dpkg-buildpackage makes the source package and the
binary packages from a git checkout, running the tests that need no display, with no
error or warning from lintian and without calling git; the source package unpacked by
dpkg-source and built again, in another folder and locale and under the nocheck option
and profile, gives the same bytes; each build's .buildinfo gives the checksums of its
packages, and every file is stamped with the date of the newest changelog entry, whatever
the time of the last commit; the distribution's hardening flags are the program's, once;
the installed package passes its own tests (debian/tests) in a throw-away Debian root;
and with the tests and the benchmarks off, CMake never looks for the test libraries.

Usage: package_builds_test.py --source-dir DIR [unittest options]
The folders of a failed run are kept, with the build logs, and named on stderr."""

import argparse
import filecmp
import hashlib
import io
import os
import re
import shutil
import signal
import subprocess
import sys
import tarfile
import tempfile
import time
import unittest

SKIP = 77  # ctest SKIP_RETURN_CODE
TOOLS = ["dpkg-buildpackage", "dpkg-checkbuilddeps", "dh", "lintian", "git", "cmake", "tar"]
PACKAGES = ["colour-bands_{version}_{arch}.deb", "colour-bands-dbgsym_{version}_{arch}.deb"]

# A machine without GoogleTest, GoogleMock and Google Benchmark: asking for them fails.
NO_TEST_LIBRARIES = """\
macro(find_package name)
  if("${name}" MATCHES "^(GTest|GMock|benchmark)$")
    message(FATAL_ERROR "find_package(${name}) on a machine without the test libraries")
  endif()
  _find_package(${ARGV})
endmacro()
"""

args = None
work = None


class Stopped(KeyboardInterrupt):
    """Ends the whole run at once, through the clean-up (unittest lets only
    KeyboardInterrupt through)."""


def run_logged(argv, log_name, cwd, env=None, check=True):
    """Runs argv in its own process group, its output into the log; the group is ended,
    by its id, if this run is stopped. The log's text is returned."""
    log_path = os.path.join(work, log_name)
    with open(log_path, "wb") as log:
        process = subprocess.Popen(argv, cwd=cwd, env=env, stdout=log, stderr=subprocess.STDOUT,
                                   stdin=subprocess.DEVNULL, start_new_session=True)
        try:
            status = process.wait()
        except BaseException:
            os.killpg(process.pid, signal.SIGKILL)
            process.wait()
            raise
    with open(log_path, encoding="utf-8", errors="replace") as log:
        text = log.read()
    if check and status != 0:
        raise AssertionError(f"{' '.join(argv)} ended with {status}; last lines of "
                             f"{log_path}:\n" + "\n".join(text.splitlines()[-40:]))
    return status, text


def git_output(*git_args):
    return subprocess.run(["git", "-C", args.source_dir, *git_args], capture_output=True,
                          text=True, check=True).stdout


def source_files():
    """The files of the sources, as a fresh checkout of this working tree has them: what
    git knows of, and new files it does not ignore; without git, everything but the build
    trees."""
    if os.path.exists(os.path.join(args.source_dir, ".git")):
        listed = git_output("ls-files", "-z", "--cached", "--others", "--exclude-standard")
        names = sorted(set(name for name in listed.split("\0") if name))
        return [name for name in names if os.path.isfile(os.path.join(args.source_dir, name))]
    names = []
    for folder, subfolders, files in os.walk(args.source_dir):
        subfolders[:] = [d for d in subfolders if d not in (".git", "build", ".cache")]
        names += [os.path.relpath(os.path.join(folder, f), args.source_dir) for f in files]
    return sorted(names)


def copy_sources(to):
    """A copy as a checkout makes it: every file new, so newer than the last commit."""
    for name in source_files():
        target = os.path.join(to, name)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        shutil.copy(os.path.join(args.source_dir, name), target)


def changelog_time():
    """The date of the newest debian/changelog entry, which dpkg-buildpackage exports as
    SOURCE_DATE_EPOCH."""
    with open(os.path.join(args.source_dir, "debian/changelog"), encoding="utf-8") as log:
        date = re.search(r"^ -- .*?>  (.*)$", log.read(), re.M).group(1)
    return int(subprocess.run(["date", "-d", date, "+%s"], capture_output=True, text=True,
                              check=True).stdout)


def package_env(locale, **extra):
    """The environment of a package build: this one without the time and the build
    options a caller may have set, in the locale and language given, with as many jobs as
    the tests' build had."""
    env = {k: v for k, v in os.environ.items()
           if k not in ("SOURCE_DATE_EPOCH", "DEB_BUILD_OPTIONS", "DEB_BUILD_PROFILES",
                        "MAKEFLAGS", "CMAKE_BUILD_PARALLEL_LEVEL", "CTEST_PARALLEL_LEVEL")
           and not k.startswith("LC_")}
    env.update(LANG=locale, LC_ALL=locale, LANGUAGE=locale.partition("_")[0])
    jobs = os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL") or str(len(os.sched_getaffinity(0)))
    env["DEB_BUILD_OPTIONS"] = " ".join([f"parallel={jobs}", extra.pop("options", "")]).strip()
    env.update(extra)
    return env


def buildinfo(path):
    """The fields of a .buildinfo: its checksums by file name, and its environment."""
    with open(path, encoding="utf-8") as text:
        fields = text.read()
    sums = re.search(r"^Checksums-Sha256:\n((?: .*\n)+)", fields, re.M).group(1)
    checksums = {name: digest for digest, _, name in (line.split() for line in sums.splitlines())}
    environment = re.search(r"^Environment:\n((?: .*\n)+)", fields, re.M).group(1)
    return checksums, dict(re.findall(r'^ (\w+)="(.*)"$', environment, re.M))


def sha256(path):
    with open(path, "rb") as data:
        return hashlib.sha256(data.read()).hexdigest()


def lintian_tags(*changes):
    # Information tags (I:) are left: they are hints, not faults of the package.
    checked = subprocess.run(["lintian", "--fail-on", "error,warning", "--tag-display-limit",
                              "0", *changes], capture_output=True, text=True)
    tags = [line for line in checked.stdout.splitlines() if line[:2] in ("E:", "W:")]
    return checked.returncode, tags, checked.stdout + checked.stderr


def throw_away_root_missing():
    """Why this machine cannot make a throw-away Debian root, or None when it can: as
    root, or through a user namespace."""
    if shutil.which("mmdebstrap") is None:
        return "no mmdebstrap to make a throw-away Debian root (scripts/packages/packaging.txt)"
    if os.getuid() != 0:
        probe = subprocess.run(["unshare", "--map-root-user", "--map-auto", "true"],
                               capture_output=True, text=True)
        if probe.returncode != 0:
            return ("neither root nor user namespaces with subordinate ids for a throw-away "
                    "Debian root: " + probe.stderr.strip())
    return None


def autopkgtests(control):
    """The tests of debian/tests/control and the packages they depend on."""
    with open(control, encoding="utf-8") as text:
        stanzas = "\n".join(line for line in text.read().splitlines()
                            if not line.startswith("#"))
    tests, depends = [], []
    for stanza in re.split(r"\n\s*\n", stanzas.strip()):
        fields = dict(re.findall(r"^(\S+):\s*(.*(?:\n[ \t].*)*)", stanza, re.M))
        tests += fields["Tests"].split()
        depends += [d.split()[0] for d in fields.get("Depends", "@").split(",") if d.strip()]
    return tests, sorted(set(depends))


def codename():
    with open("/etc/os-release", encoding="utf-8") as release:
        return re.search(r"^VERSION_CODENAME=(\S+)", release.read(), re.M).group(1)


def write_host_sources():
    """This machine's own apt sources of its Debian release, one line each, in a file
    for mmdebstrap (none: mmdebstrap's default mirror); apt's configuration is only
    read."""
    suite = re.compile(rf"^{re.escape(codename())}(-\w+)?$")
    lines = []
    one_line = ["/etc/apt/sources.list"] + sorted(
        os.path.join("/etc/apt/sources.list.d", name) for name in
        os.listdir("/etc/apt/sources.list.d") if name.endswith(".list"))
    for path in filter(os.path.isfile, one_line):
        with open(path, encoding="utf-8") as text:
            for line in text:
                words = re.sub(r"\[[^]]*\]", "", line.partition("#")[0]).split()
                if len(words) >= 4 and words[0] == "deb" and suite.match(words[2]):
                    lines.append(" ".join(words))
    deb822 = sorted(os.path.join("/etc/apt/sources.list.d", name) for name in
                    os.listdir("/etc/apt/sources.list.d") if name.endswith(".sources"))
    for path in deb822:
        with open(path, encoding="utf-8") as text:
            body = "\n".join(line for line in text.read().splitlines()
                             if not line.lstrip().startswith("#"))
        for stanza in re.split(r"\n\s*\n", body):
            fields = {k.lower(): v.split() for k, v in re.findall(r"^(\S+):\s*(.*)$", stanza, re.M)}
            if "deb" not in fields.get("types", []) or fields.get("enabled", ["yes"]) == ["no"]:
                continue
            for uri in fields.get("uris", []):
                for name in filter(suite.match, fields.get("suites", [])):
                    lines.append(" ".join(["deb", uri, name, *fields.get("components", [])]))
    if not lines:
        return []
    path = os.path.join(work, "sources.list")
    with open(path, "w", encoding="utf-8") as out:
        out.write("".join(line + "\n" for line in lines))
    return [path]


class Debian_Build(unittest.TestCase):
    """Two builds: 'with-tests' is a git checkout, built in Russian with its tests, whose
    last commit is days after the changelog's date; 'from-dsc' is the source package that
    build made, unpacked by dpkg-source (no git) and built in German without the tests."""

    @classmethod
    def setUpClass(cls):
        cls.epoch = changelog_time()
        cls.commit_time = cls.epoch + 3 * 86400 + 1234
        cls.arch = subprocess.run(["dpkg", "--print-architecture"], capture_output=True,
                                  text=True, check=True).stdout.strip()
        with open(os.path.join(args.source_dir, "debian/changelog"), encoding="utf-8") as log:
            cls.version = re.match(r"\S+ \((\S+)\)", log.read()).group(1)
        cls.folders = {name: os.path.join(work, name) for name in ("with-tests", "from-dsc")}
        checkout = os.path.join(cls.folders["with-tests"], "colour-bands")
        copy_sources(checkout)
        git_time = {"GIT_AUTHOR_DATE": f"@{cls.commit_time} +0000",
                    "GIT_COMMITTER_DATE": f"@{cls.commit_time} +0000"}
        identity = ["-c", "user.name=Package test", "-c", "user.email=test@colourbands.invalid"]
        for command in (["init", "-q"], ["add", "-A"], ["commit", "-q", "-m", "sources"]):
            subprocess.run(["git", *identity, *command], cwd=checkout, check=True,
                           env={**os.environ, **git_time}, stdout=subprocess.DEVNULL)

        # A build tree of the presets, as a working tree built in place has one: the
        # source package must leave it out.
        os.makedirs(os.path.join(checkout, "build/dev"))
        with open(os.path.join(checkout, "build/dev/CMakeCache.txt"), "w") as stray:
            stray.write("# not a source\n")

        # Every call of git the build makes is written down.
        cls.git_calls = os.path.join(work, "git-calls")
        trap = os.path.join(work, "git-trap")
        os.makedirs(trap)
        with open(os.path.join(trap, "git"), "w", encoding="utf-8") as wrapper:
            wrapper.write(f'#!/bin/sh\necho "git $*" >> {cls.git_calls}\n'
                          f'exec {shutil.which("git")} "$@"\n')
        os.chmod(os.path.join(trap, "git"), 0o755)
        russian = package_env("ru_RU.UTF-8", PATH=f"{trap}:{os.environ['PATH']}")
        _, cls.source_log = run_logged(["dpkg-buildpackage", "-us", "-uc", "-S"],
                                       "source.log", checkout, russian)
        _, cls.binary_log = run_logged(["dpkg-buildpackage", "-us", "-uc", "-b"],
                                       "binary-with-tests.log", checkout, russian)

        os.makedirs(cls.folders["from-dsc"])
        cls.unpacked = os.path.join(cls.folders["from-dsc"], f"colour-bands-{cls.version}")
        run_logged(["dpkg-source", "-x", cls.built("with-tests", "colour-bands_{version}.dsc"),
                    cls.unpacked], "unpack.log", cls.folders["from-dsc"])
        _, cls.nocheck_log = run_logged(
            ["dpkg-buildpackage", "-us", "-uc", "-b", "-Pnocheck"], "binary-nocheck.log",
            cls.unpacked, package_env("de_DE.UTF-8", options="nocheck"))

    @classmethod
    def built(cls, folder, pattern):
        return os.path.join(cls.folders[folder], pattern.format(version=cls.version,
                                                                arch=cls.arch))

    def test_under_the_nocheck_profile_the_build_needs_only_qt_cmake_debhelper_wayland_xcb_rsvg(self):
        # What a machine with nothing installed lacks, as dpkg-checkbuilddeps reads
        # debian/control for each profile.
        def unmet(*profile):
            admin = os.path.join(work, "empty-dpkg-database")
            os.makedirs(os.path.join(admin, "updates"), exist_ok=True)
            open(os.path.join(admin, "status"), "w").close()
            checked = subprocess.run(
                ["dpkg-checkbuilddeps", f"--admindir={admin}", *profile, "debian/control"],
                cwd=self.unpacked, capture_output=True, text=True,
                env={**os.environ, "LC_ALL": "C", "LANGUAGE": ""})  # dpkg's message in English
            listed = re.search(r"Unmet build dependencies: (.*)", checked.stderr).group(1)
            return sorted(re.sub(r" \([^)]*\)", "", listed).split())

        self.assertEqual(unmet("-Pnocheck"),
                         ["build-essential:native", "cmake", "debhelper-compat", "librsvg2-bin",
                          "libwayland-dev", "libxcb1-dev", "qt6-base-dev"])
        for needed in ("libgtest-dev", "libgmock-dev", "qt6-base-dev"):
            self.assertIn(needed, unmet())

    def test_the_source_package_holds_the_sources_without_build_trees(self):
        dsc = self.built("with-tests", "colour-bands_{version}.dsc")
        with open(dsc, encoding="utf-8") as control:
            self.assertRegex(control.read(), r"(?m)^Format: 3\.0 \(native\)$")
        with tarfile.open(self.built("with-tests", "colour-bands_{version}.tar.xz")) as tar:
            names = sorted(os.path.relpath(m.name, "colour-bands") for m in tar.getmembers()
                           if m.isfile())
        # Every source but the version control's own files, which dpkg-source leaves out.
        self.assertEqual(names, [name for name in source_files()
                                 if os.path.basename(name) != ".gitignore"])

    def test_lintian_finds_no_error_and_no_warning_in_the_source_and_binary_packages(self):
        status, tags, output = lintian_tags(
            self.built("with-tests", "colour-bands_{version}_source.changes"),
            self.built("with-tests", "colour-bands_{version}_{arch}.changes"))
        self.assertEqual(tags, [], output)
        self.assertEqual(status, 0, output)

    def test_the_build_runs_the_unit_and_ui_groups_and_they_pass(self):
        # One ctest run per group, through dh_auto_test; the desktop group needs an X
        # server and is not among them.
        runs = re.findall(r"ctest .*--label-regex (\w+)", self.binary_log)
        self.assertEqual(runs, ["unit", "ui"])
        passed = re.findall(r"100% tests passed, 0 tests failed out of (\d+)", self.binary_log)
        self.assertEqual(len(passed), 2, self.binary_log[-3000:])
        self.assertTrue(all(int(count) > 0 for count in passed), passed)
        self.assertNotIn("Xvfb", self.binary_log)

    def test_from_the_source_package_without_the_tests_the_packages_are_the_same_to_the_byte(self):
        self.assertFalse(os.path.exists(os.path.join(self.unpacked, ".git")))
        self.assertNotIn("--label-regex", self.nocheck_log)
        settings = self.cache("from-dsc")
        self.assertIn("\nBUILD_TESTING:BOOL=OFF\n", settings)
        self.assertIn("\nCOLOUR_BANDS_BENCH:BOOL=OFF\n", settings)
        self.assertNotIn("GTest_DIR", settings)
        for pattern in PACKAGES:
            ours, theirs = self.built("with-tests", pattern), self.built("from-dsc", pattern)
            self.assertTrue(filecmp.cmp(ours, theirs, shallow=False), f"{ours} != {theirs}")

    def test_each_build_gives_the_checksums_of_its_packages_and_the_changelogs_time(self):
        for folder in self.folders:
            checksums, environment = buildinfo(
                self.built(folder, "colour-bands_{version}_{arch}.buildinfo"))
            self.assertEqual(environment.get("SOURCE_DATE_EPOCH"), str(self.epoch), folder)
            for pattern in PACKAGES:
                deb = self.built(folder, pattern)
                self.assertEqual(checksums.get(os.path.basename(deb)), sha256(deb), deb)
        _, russian = buildinfo(self.built("with-tests", "colour-bands_{version}_{arch}.buildinfo"))
        self.assertEqual(russian.get("LC_ALL"), "ru_RU.UTF-8")

    def test_every_file_in_the_package_carries_the_changelogs_date_and_no_git_is_asked(self):
        deb = self.built("with-tests", PACKAGES[0])
        listing = subprocess.run(["dpkg-deb", "--fsys-tarfile", deb], capture_output=True,
                                 check=True).stdout
        with tarfile.open(fileobj=io.BytesIO(listing)) as tar:
            times = {member.name: member.mtime for member in tar.getmembers()}
        self.assertIn("./usr/bin/colour-bands", times)
        self.assertEqual({name for name, mtime in times.items() if mtime != self.epoch}, set())
        self.assertNotEqual(self.commit_time, self.epoch)
        calls = ""
        if os.path.exists(self.git_calls):
            with open(self.git_calls, encoding="utf-8") as log:
                calls = log.read()
        self.assertEqual(calls, "")

    def test_the_distributions_hardening_flags_are_given_once_and_the_program_is_hardened(self):
        for folder in self.folders:
            self.assertIn("\nCOLOUR_BANDS_HARDENING:BOOL=OFF\n", self.cache(folder), folder)
        # The compiler's command for the program's main file, as make's verbose output has it.
        commands = [line for line in self.binary_log.splitlines()
                    if re.search(r"\s-c \S*app/main\.cpp$", line)]
        self.assertEqual(len(commands), 1, commands)
        flags = commands[0].split()
        self.assertEqual(flags.count("-fstack-protector-strong"), 1, commands[0])
        self.assertEqual([f for f in flags if f.startswith("-D_FORTIFY_SOURCE")],
                         ["-D_FORTIFY_SOURCE=2"], commands[0])
        root = os.path.join(work, "hardening-root")
        subprocess.run(["dpkg-deb", "-x", self.built("with-tests", PACKAGES[0]), root], check=True)
        checked = subprocess.run(
            [os.path.join(args.source_dir, "tests/reliability/hardening_test.sh"),
             os.path.join(root, "usr/bin/colour-bands"), "Release"],
            capture_output=True, text=True)
        self.assertEqual(checked.returncode, 0, checked.stdout + checked.stderr)

    def test_the_installed_package_passes_its_own_tests_in_a_throw_away_root(self):
        reason = throw_away_root_missing()
        if reason:
            self.skipTest(reason)
        tests, depends = autopkgtests(os.path.join(args.source_dir, "debian/tests/control"))
        self.assertEqual(tests, ["smoke"])
        # A minimal Debian root with apt, from the archive this machine uses; the package
        # and what its tests need installed in it, as a distribution's CI installs them;
        # then each test, as root in it. Nothing of it is kept.
        deb = self.built("with-tests", PACKAGES[0])
        others = [name for name in depends if name not in ("@", "colour-bands")]
        hooks = [f"--customize-hook=copy-in {deb} /opt",
                 '--customize-hook=chroot "$1" apt-get install --yes --no-install-recommends '
                 f"/opt/{os.path.basename(deb)}"]
        for test in tests:
            hooks += [f"--customize-hook=copy-in {args.source_dir}/debian/tests/{test} /opt",
                      f'--customize-hook=chroot "$1" /opt/{test}']
        started = time.monotonic()
        status, log = run_logged(
            ["mmdebstrap", "--variant=apt", f"--include={','.join(others)}", *hooks,
             codename(), "/dev/null", *write_host_sources()],
            "throw-away-root.log", work, package_env("C.UTF-8"), check=False)
        print(f"\nthrow-away root with the package and its tests: "
              f"{time.monotonic() - started:.0f} s", file=sys.stderr)
        self.assertEqual(status, 0, "\n".join(log.splitlines()[-40:]))
        for test in tests:
            self.assertIn(f"{test}: window", log)
            self.assertIn(f"{test}: Exit ended the program with status 0", log)

    def cache(self, folder):
        top = os.path.join(self.folders[folder], "colour-bands" if folder == "with-tests"
                           else f"colour-bands-{self.version}")
        with open(os.path.join(top, f"obj-{self.gnu_type()}", "CMakeCache.txt"),
                  encoding="utf-8") as text:
            return text.read()

    def gnu_type(self):
        return subprocess.run(["dpkg-architecture", "-qDEB_HOST_GNU_TYPE"], capture_output=True,
                              text=True, check=True).stdout.strip()


class Without_Test_Libraries(unittest.TestCase):
    """A configure on a machine without GoogleTest and Google Benchmark: any
    find_package() of them fails."""

    @classmethod
    def setUpClass(cls):
        cls.trap = os.path.join(work, "no-test-libraries.cmake")
        with open(cls.trap, "w", encoding="utf-8") as trap:
            trap.write(NO_TEST_LIBRARIES)

    def configure(self, name, *options):
        build = os.path.join(work, name)
        status, log = run_logged(
            ["cmake", "-S", args.source_dir, "-B", build, "-DCMAKE_BUILD_TYPE=Release",
             "-DCMAKE_EXPORT_COMPILE_COMMANDS=ON", f"-DCMAKE_PROJECT_INCLUDE_BEFORE={self.trap}",
             *options], f"{name}.log", work, check=False)
        return build, status, log

    def test_with_the_tests_off_the_program_configures_without_them(self):
        build, status, log = self.configure("without-tests", "-DBUILD_TESTING=OFF",
                                            "-DCOLOUR_BANDS_BENCH=OFF")
        self.assertEqual(status, 0, log)
        targets = subprocess.run(["cmake", "--build", build, "--target", "help"],
                                 capture_output=True, text=True, check=True).stdout
        self.assertIn("... colour-bands\n", targets)
        for absent in ("decode_tests", "window_tests", "reference_tables", "decode_bench",
                       "window_bench"):
            self.assertNotIn(f"... {absent}\n", targets)
        with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as commands:
            text = commands.read()
        for library in ("gtest", "gmock", "benchmark"):
            self.assertNotIn(library, text)

    def test_the_machine_without_them_stops_a_configure_with_the_tests(self):
        # The other side: the same view of the machine does refuse the tests' libraries.
        _, status, log = self.configure("with-tests", "-DCOLOUR_BANDS_BENCH=OFF")
        self.assertNotEqual(status, 0)
        self.assertIn("find_package(GTest) on a machine without the test libraries", log)


def main():
    global args, work
    parser = argparse.ArgumentParser()
    parser.add_argument("--source-dir", required=True)
    parser.add_argument("--time-limit", type=int, default=1500,
                        help="seconds before the run ends itself, with its clean-up")
    args, rest = parser.parse_known_args()
    args.source_dir = os.path.abspath(args.source_dir)
    missing = [tool for tool in TOOLS if shutil.which(tool) is None]
    if missing:
        reason = "missing " + ", ".join(missing) + "; run scripts/setup.sh"
        print(("FAIL: " if os.environ.get("CI") else "SKIP: ") + reason, file=sys.stderr)
        sys.exit(1 if os.environ.get("CI") else SKIP)

    def stop(reason):
        def handler(*_):
            raise Stopped(reason)
        return handler

    signal.signal(signal.SIGALRM, stop(f"out of time after {args.time_limit} s"))
    signal.signal(signal.SIGTERM, stop("terminated"))
    signal.alarm(args.time_limit)
    work = tempfile.mkdtemp(prefix="colour-bands-package-builds-")
    passed = False
    try:
        result = unittest.main(module="__main__", argv=[sys.argv[0], *rest], exit=False,
                               verbosity=2).result
        passed = result.wasSuccessful()
    except Stopped as stopped:
        print(f"\nstopped: {stopped}", file=sys.stderr)
    finally:
        if passed:
            shutil.rmtree(work, ignore_errors=True)
        else:
            print(f"package build files kept in {work}", file=sys.stderr)
    sys.exit(0 if passed else 1)


if __name__ == "__main__":
    main()
