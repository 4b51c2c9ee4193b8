# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Colour Bands developers
"""The compositors of the two big desktops, KWin (KDE Plasma) and mutter (GNOME), each
started by the test itself, nested on the session's own Xvfb with its own runtime folder
and socket: the program runs on them as a native Wayland client, the pointer and the keys
come from xdotool on the X server, and screenshots are the X server's.

KWin offers server-side decorations (zxdg_decoration_manager_v1) and draws the title bar
itself; mutter offers none, so the program draws its own."""

import os
import shutil
import subprocess
import sys

import screen
from wayland_session import Wayland_Program
from x_session import SKIP, Desktop_Session, _die_with_parent, poll, skip_or_fail

# The client area at scale 1: the window is found once it is all on the screen.
CLIENT_SIZE = (441, 407)
SCREEN = (1024, 768)


def _kwin_command():
    """kwin_wayland carries a file capability (CAP_SYS_RESOURCE) that a container may refuse
    to execute; in a user namespace of its own it runs. A container that refuses user
    namespaces too cannot run KWin at all: the test is skipped with a line saying why, on
    CI as well (no package can change that, unlike a missing tool)."""
    try:
        subprocess.run(["kwin_wayland", "--version"], capture_output=True, timeout=20)
        return ["kwin_wayland"]
    except PermissionError:
        if shutil.which("unshare") is None:
            skip_or_fail("kwin_wayland cannot be executed here and there is no unshare")
        probe = subprocess.run(["unshare", "-r", "true"], capture_output=True, text=True)
        if probe.returncode != 0:
            print("SKIP: kwin_wayland's file capability cannot be executed here, and this "
                  "machine refuses a user namespace to run it in (unshare -r: "
                  f"{probe.stderr.strip() or 'status ' + str(probe.returncode)})",
                  file=sys.stderr)
            sys.exit(SKIP)
        return ["unshare", "-r", "kwin_wayland"]


COMPOSITORS = {
    # Its window on the X server shows the Wayland screen; no lock screen, no session.
    "kwin": lambda display, socket: [*_kwin_command(), "--x11-display", display,
                            "--socket", socket, "--width", str(SCREEN[0]), "--height",
                            str(SCREEN[1]), "--no-lockscreen", "--no-global-shortcuts"],
    "mutter": lambda display, socket: ["mutter", "--nested", "--wayland", "--no-x11",
                              "--wayland-display", socket],
}
TOOLS = {"kwin": ["kwin_wayland"], "mutter": ["mutter", "weston-simple-shm"]}


class Nested_Desktop(Desktop_Session):
    """An X session with a Wayland compositor nested on it. While open, the programs it
    starts see WAYLAND_DISPLAY and no DISPLAY; xdotool and screenshots use x_env()."""

    compositor = None  # "kwin" or "mutter", set by the subclass
    SOCKET = "wayland-colour-bands"

    def __init__(self):
        super().__init__(screen=f"{SCREEN[0]}x{SCREEN[1]}x24")

    def _start_bus(self):
        super()._start_bus()
        runtime = self._session_env["XDG_RUNTIME_DIR"]
        env = self.env(DISPLAY=self.display)
        with open(self.log_path(f"{self.compositor}.log"), "wb") as log:
            self._compositor = self.popen(COMPOSITORS[self.compositor](self.display, self.SOCKET),
                                          stdout=log, stderr=log, env=env)
        socket = os.path.join(runtime, self.SOCKET)

        def listening():
            if self._compositor.poll() is not None:
                raise RuntimeError(f"{self.compositor} did not start: " +
                                   open(self.log_path(f"{self.compositor}.log")).read())
            return os.path.exists(socket)

        poll(f"{self.compositor}'s socket", listening, timeout=30)
        self._x_display = self._session_env.pop("DISPLAY")
        self._session_env["WAYLAND_DISPLAY"] = self.SOCKET

    def x_env(self):
        return self.env(DISPLAY=self._x_display)

    def screenshot(self):
        shot = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"],
                              capture_output=True, check=True, env=self.x_env())
        return screen.parse_ppm(shot.stdout)

    def xdotool(self, *argv):
        subprocess.run(["xdotool", *argv], check=True, env=self.x_env())

    def move_to(self, x, y):
        """The pointer to (x, y) on the screen. A nested compositor follows relative
        motion of the pointer, as a mouse makes it; a jump to a place is missed while the
        pointer is already inside its window."""
        where = subprocess.run(["xdotool", "getmouselocation", "--shell"], check=True,
                               capture_output=True, text=True, env=self.x_env()).stdout
        at = dict(line.split("=", 1) for line in where.split())
        self.xdotool("mousemove_relative", "--", str(x - int(at["X"])), str(y - int(at["Y"])),
                     "sleep", "0.1")

    def click(self, x, y, button=1):
        self.move_to(x, y)
        self.xdotool("click", str(button))

    def keys(self, *names):
        # X gives the keys to the window under the pointer: the compositor's. A moment
        # first, as a person takes, for a menu just drawn to have taken the keyboard.
        self.xdotool("sleep", "0.2", "key", "--delay", "30", *names)


class KWin_Desktop(Nested_Desktop):
    compositor = "kwin"


class Mutter_Desktop(Nested_Desktop):
    compositor = "mutter"



class Nested_Program(Wayland_Program):
    """The program on the nested compositor, found on the X screen by the box of the
    window's own background colour: its client area, once it has its full size."""

    def _whole(self, size):
        return size == CLIENT_SIZE
