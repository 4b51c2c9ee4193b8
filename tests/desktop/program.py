# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Colour Bands developers
"""The built program, started on a Desktop_Session and used from outside: clicks with
xdotool, texts through the accessibility bus, pixels from screenshots."""

import ctypes
import subprocess
import time

import layout
import screen
from x_session import poll

TITLE = "Vorna...!"

# The output boxes as a screen reader names them.
OUTPUT_NAMES = {
    "Result": "Номинал",
    "Ed_Izm": "Единица номинала",
    "Result2": "Множитель",
    "R_Full": "Полное значение",
    "Result3": "Допуск + -",
    "Result4": "Напряжение",
}
OUTPUTS = list(OUTPUT_NAMES)


def band_colour_name(band, index):
    return f"Полоса {band}: {layout.COLOURS[index][0]}"


def band_bar_name(band, index):
    return f"Полоса {band}, цвет: {layout.COLOURS[index][0]}"


def atspi():
    # Imported late: the library connects to the session bus named in the environment,
    # which exists only once the Desktop_Session is open.
    import gi
    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi
    return Atspi


class Running_Program:
    def __init__(self, session, program, scale=None, accessibility=True, **env):
        """accessibility=False: the program is not looked for on the accessibility bus, for
        tests that only look at and click the window."""
        self.session = session
        self.scale = float(scale or 1)
        self.log = session.log_path(f"program-{time.monotonic_ns()}.log")
        extra = {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}
        if scale:
            extra["QT_SCALE_FACTOR"] = str(scale)
        extra.update(env)
        with open(self.log, "wb") as log:
            self.process = session.popen([program], env=session.env(**extra), stdout=log,
                                         stderr=subprocess.STDOUT)
        self.window = poll("the program's window to be mapped", self._find_window)
        self.origin, self.size = self._geometry()
        self._index = None
        if accessibility:
            self.app = poll("the program on the accessibility bus", self._find_accessible_app)
            self.bar_names()  # remembers the bars while their names are still the first ones

    # --- the X window -------------------------------------------------------------------

    def _fail_if_ended(self):
        """Looking for the window, fails at once if the program has already ended."""
        if self.process.poll() is not None:
            raise AssertionError(f"the program ended with status {self.process.returncode} "
                                 f"before showing its window: {self.output()[-2000:]}")

    def _find_window(self):
        self._fail_if_ended()
        found = subprocess.run(["xdotool", "search", "--all", "--pid", str(self.process.pid),
                                "--name", "^" + TITLE.replace(".", r"\.") + "$"],
                               capture_output=True, text=True, env=self.session.env())
        for window in found.stdout.split():
            info = self.xwininfo(window)
            if "Map State: IsViewable" in info:
                return window
        return None

    def xwininfo(self, window=None):
        return subprocess.run(["xwininfo", "-id", window or self.window], capture_output=True,
                              text=True, env=self.session.env()).stdout

    def _geometry(self):
        values = {}
        for line in self.xwininfo().splitlines():
            key, _, value = line.strip().partition(":")
            values[key] = value.strip()
        return ((int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"])),
                (int(values["Width"]), int(values["Height"])))

    def xprop(self, *names):
        return subprocess.run(["xprop", "-id", self.window, *names], capture_output=True,
                              text=True, env=self.session.env()).stdout

    # --- the accessibility tree ---------------------------------------------------------

    def _find_accessible_app(self):
        Atspi = atspi()
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is None or app.get_process_id() != self.process.pid:
                continue
            app.set_cache_mask(Atspi.Cache.NONE)
            for j in range(app.get_child_count()):
                window = app.get_child_at_index(j)
                if window and window.get_name() == TITLE:
                    return app
        return None

    def accessibles(self):
        """Every accessible of the window by (role name, accessible name)."""
        if self._index is None:
            index = {}

            def walk(node):
                for i in range(node.get_child_count()):
                    child = node.get_child_at_index(i)
                    if child is None:
                        continue
                    index.setdefault((child.get_role_name(), child.get_name()), child)
                    walk(child)

            walk(self.app)
            self._index = index
        return self._index

    def accessible(self, role, name):
        found = self.accessibles().get((role, name))
        if found is None:
            raise AssertionError(f"no accessible {role} named {name!r}")
        return found

    def output_accessible(self, output):
        return self.accessible("text", OUTPUT_NAMES[output])

    def outputs(self):
        """Each output box's text, and whether it is on screen."""
        Atspi = atspi()
        result = {}
        for output in OUTPUTS:
            node = self.output_accessible(output)
            value = Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node))
            showing = node.get_state_set().contains(Atspi.StateType.SHOWING)
            result[output] = (value, showing)
        return result

    def bar_names(self):
        """The accessible names of the five band bars, which follow their colours."""
        if not hasattr(self, "_bars"):
            self._bars = {}
            for (role, name), node in self.accessibles().items():
                if role == "label" and name.startswith("Полоса "):
                    self._bars[int(name.split()[1].rstrip(",:"))] = node
        return [self._bars[band].get_name() for band in range(1, 6)]

    def press(self, role, name, action="Press"):
        """What a screen reader does: run the control's named action."""
        Atspi = atspi()
        node = self.accessible(role, name)
        for i in range(Atspi.Action.get_n_actions(node)):
            if Atspi.Action.get_action_name(node, i) == action:
                Atspi.Action.do_action(node, i)
                return
        raise AssertionError(f"{role} {name!r} has no action {action!r}")

    # --- the person at the screen -------------------------------------------------------

    def screen_point(self, name, fx=0.5, fy=0.5):
        x, y = layout.point_in(name, self.scale, fx, fy)
        return self.origin[0] + x, self.origin[1] + y

    def click(self, name):
        x, y = layout.click_point(name, self.scale)
        self.click_at(self.origin[0] + x, self.origin[1] + y)

    def click_at(self, x, y):
        # Move, press, release: the X server delivers them in this order, so no waiting
        # for the pointer is needed (xdotool's own click also sleeps a tenth of a second).
        subprocess.run(["xdotool", "mousemove", str(x), str(y), "mousedown", "1", "mouseup",
                        "1"], check=True, env=self.session.env())

    def focus_window(self):
        """What a window manager does for a new window: give it the keyboard focus."""
        subprocess.run(["xdotool", "windowfocus", "--sync", self.window], check=True,
                       env=self.session.env())

    def screenshot(self):
        return screen.grab(self.session.env(), self.window)

    # --- the end ------------------------------------------------------------------------

    def close_box(self):
        """What a window manager does when its close box is clicked: a WM_DELETE_WINDOW
        message to the window (there is no window manager on this server to draw one)."""
        send_delete_window(self.session.display, int(self.window))

    def wait_exit(self, timeout=60):
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise AssertionError("the program did not end") from None

    def output(self):
        with open(self.log, errors="replace") as log:
            return log.read()

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            self.process.wait(5)


class _XClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class _XEvent(ctypes.Union):
    _fields_ = [("xclient", _XClientMessageEvent), ("pad", ctypes.c_long * 24)]


def send_delete_window(display, window):
    xlib = ctypes.CDLL("libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XInternAtom.restype = ctypes.c_ulong
    xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    xlib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                ctypes.POINTER(_XEvent)]
    xlib.XFlush.argtypes = [ctypes.c_void_p]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    dpy = xlib.XOpenDisplay(display.encode())
    if not dpy:
        raise AssertionError(f"cannot open display {display}")
    event = _XEvent()
    event.xclient.type = 33  # ClientMessage
    event.xclient.window = window
    event.xclient.message_type = xlib.XInternAtom(dpy, b"WM_PROTOCOLS", 0)
    event.xclient.format = 32
    event.xclient.data[0] = xlib.XInternAtom(dpy, b"WM_DELETE_WINDOW", 0)
    event.xclient.data[1] = 0  # CurrentTime
    xlib.XSendEvent(dpy, window, 0, 0, ctypes.byref(event))
    xlib.XFlush(dpy)
    xlib.XCloseDisplay(dpy)

