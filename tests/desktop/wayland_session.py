# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Colour Bands developers
"""A private Wayland desktop for one test script: a headless weston with its own runtime
folder and socket, the session bus with the accessibility bus as on X, and the program
started on it as a native Wayland client.

There is no xdotool for Wayland: the program is driven as a screen reader drives it, over
the accessibility bus, and seen through weston's screenshots (allowed by --debug)."""

import glob
import os
import subprocess

import screen
from program import Running_Program
from x_session import Desktop_Session, _die_with_parent, poll, skip_or_fail

WAYLAND_TOOLS = ["weston", "weston-screenshooter"]
# Qt's Wayland platform plugin (Debian: qt6-wayland).
QT_WAYLAND_PLUGIN = "/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so"

SCREEN = (1024, 768)
DESKTOP = (0x30, 0x30, 0x30)  # weston's background, a colour the window never shows

# No panel, no lock screen, no animations: the screen holds the desktop and the window.
WESTON_INI = f"""\
[core]
idle-time=0

[shell]
background-color=0xff{DESKTOP[0]:02x}{DESKTOP[1]:02x}{DESKTOP[2]:02x}
panel-position=none
locking=false
animation=none
startup-animation=none
"""


def require_wayland():
    if not glob.glob(QT_WAYLAND_PLUGIN):
        skip_or_fail("no Qt Wayland platform plugin (qt6-wayland); run scripts/setup.sh")


class Wayland_Session(Desktop_Session):
    """A Desktop_Session whose display server is weston instead of Xvfb. While open,
    os.environ holds WAYLAND_DISPLAY and the session bus, and no DISPLAY."""

    SOCKET = "wayland-colour-bands"
    # weston's shell beyond its desktop one, as its command-line options.
    SHELL = []

    def __init__(self):
        super().__init__()
        self._shots = 0

    def _start_x(self):
        # Called where the X session starts its server: the runtime folder is the
        # session's own, so the socket name cannot clash with anyone's.
        config = self.log_path("weston.ini")
        with open(config, "w") as ini:
            ini.write(WESTON_INI)
        self._session_env["WAYLAND_DISPLAY"] = self.SOCKET
        with open(self.log_path("weston.log"), "wb") as log:
            self._xvfb = subprocess.Popen(
                ["weston", "--backend=headless-backend.so", *self.SHELL, "--use-pixman",
                 f"--width={SCREEN[0]}", f"--height={SCREEN[1]}", f"--socket={self.SOCKET}",
                 f"--config={config}", "--idle-time=0", "--debug"],
                stdout=log, stderr=log, env=self.env(), preexec_fn=_die_with_parent)
        socket = os.path.join(self._session_env["XDG_RUNTIME_DIR"], self.SOCKET)

        def listening():
            if self._xvfb.poll() is not None:
                raise RuntimeError("weston did not start: " +
                                   open(self.log_path("weston.log")).read())
            return os.path.exists(socket)

        poll("weston's socket", listening)
        self.display = self.SOCKET

    def screenshot(self):
        """The whole screen as weston shows it."""
        self._shots += 1
        folder = self.log_path(f"shot-{self._shots}")
        os.mkdir(folder)
        taken = subprocess.run(["weston-screenshooter"], cwd=folder, env=self.env(),
                               capture_output=True, text=True, timeout=20)
        pictures = glob.glob(os.path.join(folder, "*.png"))
        if taken.returncode != 0 or len(pictures) != 1:
            raise AssertionError(f"weston-screenshooter failed ({taken.returncode}): "
                                 f"{taken.stdout}{taken.stderr}")
        return screen.load(pictures[0])


def box_of(image, colour):
    """Bounding box (left, top, right, bottom), inclusive, of the pixels of one colour."""
    wanted = bytes(colour)
    left = right = top = bottom = None
    for y in range(image.height):
        row = bytes(image.rgb[3 * y * image.width:3 * (y + 1) * image.width])
        first = _aligned(row, wanted, last=False)
        if first is None:
            continue
        last = _aligned(row, wanted, last=True)
        top = y if top is None else top
        bottom = y
        left = first if left is None else min(left, first)
        right = last if right is None else max(right, last)
    return None if top is None else (left, top, right, bottom)


def ink_columns(image, background, left, right, tolerance=48):
    """The runs of columns between left and right (exclusive) that hold some pixel unlike
    the background, as (first, past-the-last) pairs."""
    runs = []
    for x in range(left, right):
        inked = any(sum(abs(a - b) for a, b in zip(image.pixel(x, y), background))
                    > tolerance for y in range(image.height))
        if inked and runs and runs[-1][1] == x:
            runs[-1][1] = x + 1
        elif inked:
            runs.append([x, x + 1])
    return [tuple(run) for run in runs]


def _aligned(row, wanted, last):
    """The first (or last) pixel of the row that is `wanted`: a match of its three bytes
    that starts on a pixel, not one across two pixels."""
    at = row.rfind(wanted) if last else row.find(wanted)
    while at >= 0 and at % 3:
        at = row.rfind(wanted, 0, at + 2) if last else row.find(wanted, at + 1)
    return None if at < 0 else at // 3


def crop(image, left, top, width, height):
    rgb = bytearray()
    for row in image.crop_rows(left, top, width, height):
        rgb += row
    return screen.Image(width, height, rgb)


# The window's own background: the box of it on the compositor's screen is the client area.
WINDOW_BACK = (0x00, 0x40, 0x40)


class Wayland_Program(Running_Program):
    """The program on a Wayland compositor: its window found on the compositor's screen,
    its client area being the box of the window's own background colour."""

    def __init__(self, session, program, **env):
        super().__init__(session, program, QT_QPA_PLATFORM="wayland", **env)

    def _find_window(self):
        self._fail_if_ended()
        found = box_of(self.session.screenshot(), WINDOW_BACK)
        if found is None:
            return None
        left, top, right, bottom = found
        self.origin, self.size = (left, top), (right - left + 1, bottom - top + 1)
        return found if self._whole(self.size) else None

    def _whole(self, size):
        """Whether a box of the background of this size is the whole client area."""
        return True

    def _geometry(self):
        return self.origin, self.size

    def screenshot(self):
        """The client area, as on X: pixels of the window's controls at their places."""
        return crop(self.session.screenshot(), *self.origin, *self.size)

    def bar(self, height, shot=None):
        """The strip of the screen just above the client area, where a title bar stands."""
        shot = shot or self.session.screenshot()
        return crop(shot, self.origin[0], self.origin[1] - height, self.size[0], height)

    def on_screen(self):
        return box_of(self.session.screenshot(), WINDOW_BACK) is not None
