# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Colour Bands developers
"""A private desktop: an Xvfb on a free display, a session D-Bus with the accessibility bus,
and the guarantee that nothing started here outlives it. The one way this project starts a
private X server: the desktop tests and the screenshot open a Desktop_Session in Python;
shell scripts (the reliability tests, the benchmarks) run this file as a program:

    x_session.py serve [--screen WxHxD] [--no-bus] [--xvfb-option ARG]...

opens a session, prints DISPLAY=..., XVFB_PID=..., DBUS_SESSION_BUS_ADDRESS=... (with a
bus) and "ready", one a line, and closes it when its input ends or it is told to stop
(x_session.sh does this for bash).

Every process started under the session is our descendant, and this process is made their
subreaper, so even daemons that detach (the accessibility bus launcher, its bus and the
registry) come back to us as children; on close they are ended by pid and reaped.
"""

import argparse
import ctypes
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77  # ctest SKIP_RETURN_CODE

REQUIRED_TOOLS = ["Xvfb", "xdotool", "xwininfo", "xprop", "import", "convert", "identify",
                  "dbus-run-session"]
# What the session bus starts the accessibility bus from (Debian: at-spi2-core).
A11Y_BUS_SERVICE = "/usr/share/dbus-1/services/org.a11y.Bus.service"

PR_SET_PDEATHSIG = 1
PR_SET_CHILD_SUBREAPER = 36

_libc = ctypes.CDLL(None, use_errno=True)


def skip_or_fail(reason):
    """A desktop test that cannot run skips on a developer's machine and fails on CI,
    where setup installs everything it needs."""
    if os.environ.get("CI"):
        print(f"FAIL: {reason} (setup must provide it on CI)", file=sys.stderr)
        sys.exit(1)
    print(f"SKIP: {reason}", file=sys.stderr)
    sys.exit(SKIP)


def require_tools(extra=()):
    missing = [tool for tool in [*REQUIRED_TOOLS, *extra] if shutil.which(tool) is None]
    if not os.path.exists(A11Y_BUS_SERVICE):
        missing.append("the accessibility bus (" + A11Y_BUS_SERVICE + ")")
    if missing:
        skip_or_fail("missing " + ", ".join(missing) + "; run scripts/setup.sh")
    try:
        import gi  # noqa: F401
        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi  # noqa: F401
    except (ImportError, ValueError) as error:
        skip_or_fail(f"no AT-SPI bindings in {sys.executable} ({error})")


def _die_with_parent():
    # Runs in the child between fork and exec: if the test process dies without its
    # clean-up, the child is told to stop instead of living on.
    _libc.prctl(PR_SET_PDEATHSIG, signal.SIGTERM)


def poll(what, condition, timeout=60.0, interval=0.01):
    """Calls condition until it returns something true and returns that; short sleeps,
    never one long one. Raises AssertionError naming `what` on timeout. The timeout is only
    where a test gives up on a state that does not come: it is never what a test waits for,
    and under load (the sanitizer build beside a busy machine) a state that comes in a tenth
    of a second when idle can take many seconds."""
    deadline = time.monotonic() + timeout
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out after {timeout:.0f} s waiting for {what}")
        time.sleep(interval)


def _children_of(pid):
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat", "rb") as stat:
                fields = stat.read().rsplit(b")", 1)[1].split()
        except OSError:
            continue
        if int(fields[1]) == pid:
            found.append(int(entry))
    return found


class Desktop_Session:
    """Use as a context manager. While open, os.environ holds DISPLAY and
    DBUS_SESSION_BUS_ADDRESS, so AT-SPI in this process talks to this session only."""

    def __init__(self, screen="1600x1200x24", bus=True, xvfb_options=()):
        self.screen = screen
        self.bus = bus
        self.xvfb_options = list(xvfb_options)
        self.display = None
        self.tmp = None
        self._xvfb = None
        self._bus = None
        self._started = []  # Popen objects we wait for ourselves
        self._saved_environ = None
        self.keep_files = False  # set when a test failed: the logs stay for a look

    # Environment for every program started here: only the basics of the inherited one,
    # so nothing reaches another display, bus, desktop theme, locale or user setting.
    KEPT = ("PATH", "USER", "LOGNAME", "SHELL", "TMPDIR", "LD_LIBRARY_PATH", "CI",
            "ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS")

    def env(self, **extra):
        env = {k: v for k, v in os.environ.items() if k in self.KEPT}
        env.update(self._session_env)
        env.update({k: v for k, v in extra.items() if v is not None})
        return env

    def popen(self, argv, **kwargs):
        kwargs.setdefault("env", self.env())
        kwargs.setdefault("preexec_fn", _die_with_parent)
        process = subprocess.Popen(argv, **kwargs)
        self._started.append(process)
        return process

    def log_path(self, name):
        return os.path.join(self.tmp, name)

    def __enter__(self):
        if _libc.prctl(PR_SET_CHILD_SUBREAPER, 1) != 0:
            raise OSError(ctypes.get_errno(), "cannot become a subreaper")
        if signal.getsignal(signal.SIGTERM) is signal.SIG_DFL:
            signal.signal(signal.SIGTERM, lambda *_: sys.exit("terminated"))
        self.tmp = tempfile.mkdtemp(prefix="colour-bands-desktop-")
        home = os.path.join(self.tmp, "home")
        runtime = os.path.join(self.tmp, "runtime")
        os.mkdir(home, 0o700)
        os.mkdir(runtime, 0o700)
        self._session_env = {"HOME": home, "XDG_RUNTIME_DIR": runtime,
                             "XDG_CONFIG_HOME": os.path.join(home, ".config"),
                             "XDG_CACHE_HOME": os.path.join(home, ".cache"),
                             "XDG_DATA_HOME": os.path.join(home, ".local/share"),
                             "GSETTINGS_BACKEND": "memory"}
        try:
            self._start_x()
            if self.bus:
                self._start_bus()
        except BaseException:
            self.__exit__(*sys.exc_info())
            raise
        self._saved_environ = dict(os.environ)
        for name in [k for k in os.environ if k.startswith("AT_SPI")]:
            del os.environ[name]  # would lead AT-SPI here to another accessibility bus
        os.environ.update(self._session_env)
        return self

    def _start_x(self):
        read_end, write_end = os.pipe()
        # -displayfd: the server picks a free display number itself and writes it here,
        # so parallel tests and other users' servers never clash.
        with open(self.log_path("xvfb.log"), "wb") as log:
            self._xvfb = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_end), "-screen", "0", self.screen,
                 "-nolisten", "tcp", "-noreset", *self.xvfb_options],
                pass_fds=(write_end,), stdout=log, stderr=log, preexec_fn=_die_with_parent)
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + 20
        while not number.endswith(b"\n"):
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([read_end], [], [], left)[0]:
                break
            chunk = os.read(read_end, 16)
            if not chunk:
                break
            number += chunk
        os.close(read_end)
        if not number.strip():
            raise RuntimeError("Xvfb did not start: " + open(self.log_path("xvfb.log")).read())
        self.display = ":" + number.decode().strip()
        self._session_env["DISPLAY"] = self.display

    def _start_bus(self):
        # dbus-run-session keeps the bus for as long as its child runs; the child prints the
        # address and then waits for its input to close, which is how __exit__ ends the bus.
        keeper = 'printf "%s\\n" "$DBUS_SESSION_BUS_ADDRESS"; exec cat >/dev/null'
        with open(self.log_path("dbus.log"), "wb") as log:
            self._bus = subprocess.Popen(
                ["dbus-run-session", "--", "sh", "-c", keeper], stdin=subprocess.PIPE,
                stdout=subprocess.PIPE, stderr=log, env=self.env(), preexec_fn=_die_with_parent)
        address = self._bus.stdout.readline().decode().strip()
        if not address:
            raise RuntimeError("no session bus: " + open(self.log_path("dbus.log")).read())
        self._session_env["DBUS_SESSION_BUS_ADDRESS"] = address

    def __exit__(self, *exc):
        if self._saved_environ is not None:
            os.environ.clear()
            os.environ.update(self._saved_environ)
        for process in self._started:
            _stop(process)
        if self._bus:
            self._bus.stdin.close()
            _stop(self._bus, grace=5)
            self._bus.stdout.close()
        # Daemons the bus started come back to us once the bus is gone: give them a moment
        # to notice, then end whatever is left, by pid.
        self._end_orphans()
        if self._xvfb:
            _stop(self._xvfb)
        self._end_orphans()
        if self.tmp and not exc[0] and not self.keep_files:
            shutil.rmtree(self.tmp, ignore_errors=True)
        elif self.tmp:
            print(f"desktop session files kept in {self.tmp}", file=sys.stderr)
        return False

    def _end_orphans(self):
        ours = {p.pid for p in (*self._started, self._bus, self._xvfb) if p}
        # First a moment to exit on their own, then a request to stop, then the end.
        for wait, signal_to_send in ((0.5, None), (2.0, signal.SIGTERM), (1.0, signal.SIGKILL)):
            deadline = time.monotonic() + wait
            sent = False
            while True:
                left = []
                for pid in _children_of(os.getpid()):
                    if pid in ours:
                        continue
                    try:
                        if os.waitpid(pid, os.WNOHANG)[0] == pid:
                            continue  # a zombie, now reaped
                    except ChildProcessError:
                        continue
                    left.append(pid)
                if not left:
                    return
                if signal_to_send and not sent:
                    for pid in left:
                        try:
                            os.kill(pid, signal_to_send)
                        except ProcessLookupError:
                            pass
                    sent = True
                if time.monotonic() > deadline:
                    break
                time.sleep(0.02)


def _stop(process, grace=3.0):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(grace)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def serve(argv):
    """Opens a session for a shell script, says where it is, and closes it when the
    script closes our input or ends us."""
    parser = argparse.ArgumentParser(prog="x_session.py serve")
    parser.add_argument("--screen", default="1600x1200x24")
    parser.add_argument("--no-bus", action="store_true", help="no session bus")
    parser.add_argument("--xvfb-option", action="append", default=[],
                        help="one more argument for Xvfb, e.g. -auth FILE")
    args = parser.parse_args(argv)
    needed = ["Xvfb"] if args.no_bus else ["Xvfb", "dbus-run-session"]
    missing = [tool for tool in needed if shutil.which(tool) is None]
    if missing:
        sys.exit(f"x_session: missing {', '.join(missing)}; run scripts/setup.sh")
    signal.signal(signal.SIGINT, lambda *_: sys.exit("interrupted"))
    with Desktop_Session(args.screen, bus=not args.no_bus,
                         xvfb_options=args.xvfb_option) as session:
        print(f"DISPLAY={session.display}")
        print(f"XVFB_PID={session._xvfb.pid}")
        if session.bus:
            print(f"DBUS_SESSION_BUS_ADDRESS={session._session_env['DBUS_SESSION_BUS_ADDRESS']}")
        print("ready", flush=True)
        sys.stdin.buffer.read()


if __name__ == "__main__":
    if sys.argv[1:2] != ["serve"]:
        sys.exit(f"usage: {sys.argv[0]} serve [--screen WxHxD] [--no-bus] [--xvfb-option ARG]")
    serve(sys.argv[2:])
