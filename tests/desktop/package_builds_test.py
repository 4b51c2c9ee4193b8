#!/usr/bin/python3
"""The program builds the ways a distribution builds it, from a clean copy of the sources:
dpkg-buildpackage makes the source package and the binary packages, running the tests
that need no display, with no error or warning from lintian; the same build under the
nocheck option and profile, in another folder, gives the same bytes, every file stamped
with the time of the last commit; and with the tests and the benchmarks off, CMake never
looks for the test libraries.

Usage: package_builds_test.py --source-dir DIR [unittest options]
The folders of a failed run are kept, with the build logs, and named on stderr."""

import argparse
import filecmp
import io
import os
import re
import shutil
import signal
import subprocess
import sys
import tarfile
import tempfile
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


def last_commit_time():
    """What the project's scripts take as SOURCE_DATE_EPOCH: the last commit's time, else
    the newest changelog entry's."""
    if os.path.exists(os.path.join(args.source_dir, ".git")):
        return int(git_output("log", "-1", "--format=%ct"))
    with open(os.path.join(args.source_dir, "debian/changelog"), encoding="utf-8") as log:
        date = re.search(r"^ -- .*?>  (.*)$", log.read(), re.M).group(1)
    return int(subprocess.run(["date", "-d", date, "+%s"], capture_output=True, text=True,
                              check=True).stdout)


def package_env(**extra):
    """The environment of a package build: this one without the time and the build
    options a caller may have set, with as many jobs as the tests' build had."""
    env = {k: v for k, v in os.environ.items()
           if k not in ("SOURCE_DATE_EPOCH", "DEB_BUILD_OPTIONS", "DEB_BUILD_PROFILES",
                        "MAKEFLAGS", "CMAKE_BUILD_PARALLEL_LEVEL", "CTEST_PARALLEL_LEVEL")}
    jobs = os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL") or str(len(os.sched_getaffinity(0)))
    env["DEB_BUILD_OPTIONS"] = " ".join([f"parallel={jobs}", extra.pop("options", "")]).strip()
    env.update(extra)
    return env


def lintian_tags(*changes):
    # Information tags (I:) are left: they are hints, not faults of the package.
    checked = subprocess.run(["lintian", "--fail-on", "error,warning", "--tag-display-limit",
                              "0", *changes], capture_output=True, text=True)
    tags = [line for line in checked.stdout.splitlines() if line[:2] in ("E:", "W:")]
    return checked.returncode, tags, checked.stdout + checked.stderr


class Debian_Build(unittest.TestCase):
    """Two copies of the sources: 'with-tests' is a git checkout whose last commit has the
    time of this tree's, built with its tests; 'nocheck' has no git and is given that time
    from outside, as the scripts give it, and is built without the tests."""

    @classmethod
    def setUpClass(cls):
        cls.epoch = last_commit_time()
        cls.arch = subprocess.run(["dpkg", "--print-architecture"], capture_output=True,
                                  text=True, check=True).stdout.strip()
        with open(os.path.join(args.source_dir, "debian/changelog"), encoding="utf-8") as log:
            cls.version = re.match(r"\S+ \((\S+)\)", log.read()).group(1)
        cls.folders = {}
        for name in ("with-tests", "nocheck"):
            cls.folders[name] = os.path.join(work, name)
            copy_sources(os.path.join(cls.folders[name], "colour-bands"))
        checkout = os.path.join(cls.folders["with-tests"], "colour-bands")
        git_time = {"GIT_AUTHOR_DATE": f"@{cls.epoch} +0000",
                    "GIT_COMMITTER_DATE": f"@{cls.epoch} +0000"}
        identity = ["-c", "user.name=Package test", "-c", "user.email=test@colourbands.invalid"]
        for command in (["init", "-q"], ["add", "-A"], ["commit", "-q", "-m", "sources"]):
            subprocess.run(["git", *identity, *command], cwd=checkout, check=True,
                           env={**os.environ, **git_time}, stdout=subprocess.DEVNULL)

        # A build tree of the presets, as a working tree built in place has one: the
        # source package must leave it out.
        os.makedirs(os.path.join(checkout, "build/dev"))
        with open(os.path.join(checkout, "build/dev/CMakeCache.txt"), "w") as stray:
            stray.write("# not a source\n")
        _, cls.source_log = run_logged(["dpkg-buildpackage", "-us", "-uc", "-S"],
                                       "source.log", checkout, package_env())
        _, cls.binary_log = run_logged(["dpkg-buildpackage", "-us", "-uc", "-b"],
                                       "binary-with-tests.log", checkout, package_env())
        _, cls.nocheck_log = run_logged(
            ["dpkg-buildpackage", "-us", "-uc", "-b", "-Pnocheck"], "binary-nocheck.log",
            os.path.join(cls.folders["nocheck"], "colour-bands"),
            package_env(options="nocheck", SOURCE_DATE_EPOCH=str(cls.epoch)))

    def built(self, folder, pattern):
        return os.path.join(self.folders[folder], pattern.format(version=self.version,
                                                                 arch=self.arch))

    def test_under_the_nocheck_profile_the_build_needs_only_qt_cmake_debhelper_wayland_rsvg(self):
        # What a machine with nothing installed lacks, as dpkg-checkbuilddeps reads
        # debian/control for each profile.
        def unmet(*profile):
            admin = os.path.join(work, "empty-dpkg-database")
            os.makedirs(os.path.join(admin, "updates"), exist_ok=True)
            open(os.path.join(admin, "status"), "w").close()
            checked = subprocess.run(
                ["dpkg-checkbuilddeps", f"--admindir={admin}", *profile, "debian/control"],
                cwd=os.path.join(self.folders["nocheck"], "colour-bands"), capture_output=True,
                text=True)
            listed = re.search(r"Unmet build dependencies: (.*)", checked.stderr).group(1)
            return sorted(re.sub(r" \([^)]*\)", "", listed).split())

        self.assertEqual(unmet("-Pnocheck"),
                         ["build-essential:native", "cmake", "debhelper-compat", "librsvg2-bin",
                          "libwayland-dev", "qt6-base-dev"])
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

    def test_without_the_tests_the_packages_are_the_same_to_the_byte(self):
        self.assertNotIn("--label-regex", self.nocheck_log)
        cache = os.path.join(self.folders["nocheck"], "colour-bands",
                             f"obj-{self.gnu_type()}", "CMakeCache.txt")
        with open(cache, encoding="utf-8") as text:
            settings = text.read()
        self.assertIn("\nBUILD_TESTING:BOOL=OFF\n", settings)
        self.assertIn("\nCOLOUR_BANDS_BENCH:BOOL=OFF\n", settings)
        self.assertNotIn("GTest_DIR", settings)
        for pattern in PACKAGES:
            ours, theirs = self.built("with-tests", pattern), self.built("nocheck", pattern)
            self.assertTrue(filecmp.cmp(ours, theirs, shallow=False), f"{ours} != {theirs}")

    def test_every_file_in_the_package_carries_the_time_of_the_last_commit(self):
        deb = self.built("with-tests", PACKAGES[0])
        listing = subprocess.run(["dpkg-deb", "--fsys-tarfile", deb], capture_output=True,
                                 check=True).stdout
        with tarfile.open(fileobj=io.BytesIO(listing)) as tar:
            times = {member.name: member.mtime for member in tar.getmembers()}
        self.assertIn("./usr/bin/colour-bands", times)
        self.assertEqual({name for name, mtime in times.items() if mtime != self.epoch}, set())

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
