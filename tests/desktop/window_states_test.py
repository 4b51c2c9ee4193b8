#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Colour Bands developers
"""The window has one size, on real desktops: no fullscreen and no maximise, whoever asks.

    window_states_test.py --desktop openbox|fluxbox|icewm|xfwm4|kiosk --program PATH

openbox, fluxbox, icewm, xfwm4: an EWMH window manager on the test's own X server (each
offers fullscreen to any window, whatever its size hints; some maximise one in one
direction too). A pager's requests (_NET_WM_STATE client messages, sent with wmctrl: add
and toggle fullscreen, maximised vertically, horizontally and both), each alone, four and
more at once as a held F11 sends them, and the same again seconds later, leave the window
where it was, at its size, with its frame and no state; minimised it keeps running and comes
back at its place; the window manager's close ends the program with status 0.

Each check waits on the window's properties: after the requests it asks the window manager
for states more (above the others, on every desktop), which it carries out after them; once that shows,
the window manager has answered every request before it, and the window must come back to
where it was.

kiosk: weston's kiosk shell, which makes every window fullscreen, a Wayland compositor that
configures the window so on its own (the others, mutter and KWin, refuse it for a window of
fixed size). The window refuses (an unset_fullscreen request, seen in the protocol log) a
few times, then gives in instead of trading messages with the compositor for ever, and
stays usable: Exit ends it with status 0, and the window has refused no more by then."""

import re
import subprocess
import sys
import time
import unittest

import harness
from program import Running_Program
from wayland_session import Wayland_Program, Wayland_Session, require_wayland
from x_session import Desktop_Session, poll

RESIZING = ("_NET_WM_STATE_FULLSCREEN", "_NET_WM_STATE_MAXIMIZED_VERT",
            "_NET_WM_STATE_MAXIMIZED_HORZ")
# States the window keeps, asked for after the requests as a marker: above the others, which
# fluxbox takes away again as it ends fullscreen, and on every desktop, which openbox does
# not give with one desktop only; every window manager here keeps one or the other.
MARKERS = {"_NET_WM_STATE_ABOVE", "_NET_WM_STATE_STICKY"}


class Window_Manager_Desktop(Desktop_Session):
    """An X session with a window manager managing its windows."""

    NAME = None
    COMMAND = None

    def __enter__(self):
        super().__enter__()
        try:
            with open(self.log_path(f"{self.NAME}.log"), "wb") as log:
                self._wm = self.popen(self.COMMAND, stdout=log, stderr=log)
            poll(f"{self.NAME} managing the screen", self._managed, timeout=30)
        except BaseException:
            self.__exit__(*sys.exc_info())
            raise
        return self

    def _managed(self):
        if self._wm.poll() is not None:
            raise RuntimeError(f"{self.NAME} did not start: " +
                               open(self.log_path(f"{self.NAME}.log")).read())
        root = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                              capture_output=True, text=True, env=self.env()).stdout
        return "window id" in root


class Openbox_Desktop(Window_Manager_Desktop):
    NAME, COMMAND = "openbox", ["openbox", "--sm-disable"]


class Fluxbox_Desktop(Window_Manager_Desktop):
    NAME, COMMAND = "fluxbox", ["fluxbox", "-no-slit", "-no-toolbar"]


class Icewm_Desktop(Window_Manager_Desktop):
    NAME, COMMAND = "icewm", ["icewm"]


class Xfwm4_Desktop(Window_Manager_Desktop):
    NAME, COMMAND = "xfwm4", ["xfwm4", "--compositor=off", "--sm-client-disable"]


class Under_A_Window_Manager(unittest.TestCase):
    def setUp(self):
        self.program = Running_Program(harness.session, harness.args.program,
                                       accessibility=False, LANG="ru_RU.UTF-8")
        self.normal = self.place()

    def tearDown(self):
        self.program.stop()

    def wmctrl(self, *argv):
        subprocess.run(["wmctrl", "-i", *argv], check=True, env=harness.session.env())

    def states(self):
        line = self.program.xprop("_NET_WM_STATE")
        return set(re.findall(r"_NET_WM_STATE_\w+", line))

    def place(self):
        """Where the window is, its size, the frame the window manager gives it, its
        states."""
        origin, size = self.program._geometry()
        frame = self.program.xprop("_NET_FRAME_EXTENTS").split("=")[-1].strip()
        return origin, size, frame, self.states()

    def requests_answered(self, what):
        """Waits until the window manager has carried out every request sent so far, and
        the window has had its say: one request more, for a state the window keeps, is
        answered after them; then the window back where it was, and the marker taken off
        again."""
        self.wmctrl("-r", self.program.window, "-b", "add,above,sticky")
        poll(f"{self.program.window} marked after {what}",
             lambda: MARKERS & self.states())
        try:
            poll(f"the window back to normal after {what}",
                 lambda: self.place()[:3] == self.normal[:3] and
                 not self.states() & set(RESIZING))
        except AssertionError:
            self.fail(f"after {what} the window is {self.place()} (place, size, frame, "
                      f"states), not {self.normal}")
        self.wmctrl("-r", self.program.window, "-b", "remove,above,sticky")
        poll(f"the marker taken off after {what}", lambda: self.place() == self.normal)

    def test_a_pagers_fullscreen_and_maximise_requests_change_nothing(self):
        self.assertEqual(self.normal[3] & (set(RESIZING) | MARKERS), set())
        self.assertNotEqual(self.normal[2], "0, 0, 0, 0", "the window manager gave no frame")
        requests = [("add", "fullscreen"), ("toggle", "fullscreen"),
                    ("add", "maximized_vert,maximized_horz"),
                    ("toggle", "maximized_vert,maximized_horz"),
                    ("add", "maximized_vert"), ("add", "maximized_horz"),
                    ("toggle", "maximized_vert"), ("toggle", "maximized_horz")]
        for action, states in requests:
            request = f"{action},{states}"
            self.wmctrl("-r", self.program.window, "-b", request)
            self.requests_answered(request)

    def test_quick_fullscreen_requests_and_more_seconds_later_change_nothing(self):
        # A held or tapped F11, or a pager: many requests close together, each to be
        # refused, and the same a while later (a desktop that counted refusals in a time
        # window would give in to one burst or the other).
        for burst in range(3):
            if burst:
                time.sleep(2)  # the time between two bursts, part of what is tested
            for request in ["add,fullscreen", "toggle,fullscreen"] * 3 + ["add,fullscreen"]:
                self.wmctrl("-r", self.program.window, "-b", request)
            self.requests_answered(f"burst {burst + 1} of fullscreen requests")

    def test_minimised_it_keeps_running_and_comes_back_at_its_place(self):
        subprocess.run(["xdotool", "windowminimize", "--sync", self.program.window],
                       check=True, env=harness.session.env())
        poll("the window minimised", lambda: "_NET_WM_STATE_HIDDEN" in self.states()
             or self.program.xprop("WM_STATE").find("Iconic") >= 0)
        self.assertIsNone(self.program.process.poll(), "minimising ended the program")
        self.wmctrl("-a", self.program.window)
        poll("the window back at its place and size", lambda: self.place() == self.normal)

    def test_the_window_managers_close_ends_it(self):
        self.wmctrl("-c", self.program.window)
        self.assertEqual(self.program.wait_exit(), 0, self.program.output())


class Kiosk_Desktop(Wayland_Session):
    """weston with its kiosk shell, which makes every window fullscreen."""

    SHELL = ["--shell=kiosk-shell.so"]


class Kiosk_Program(Wayland_Program):
    """The program under the kiosk shell, with the client's side of the protocol logged by
    libwayland. weston's screenshots there show no window, so it is taken as shown once
    it has attached a picture to its surface."""

    def __init__(self, session, program, **env):
        super().__init__(session, program, WAYLAND_DEBUG="client", **env)

    def _find_window(self):
        self._fail_if_ended()
        return re.search(r"wl_surface@\d+\.attach\(wl_buffer", self.output())

    def _geometry(self):
        return (0, 0), (0, 0)


class Under_A_Kiosk_Shell(unittest.TestCase):
    def test_the_window_refuses_fullscreen_a_few_times_then_gives_in(self):
        program = Kiosk_Program(harness.session, harness.args.program, LANG="ru_RU.UTF-8")
        try:
            # The exchange is over once the window has taken a configure without refusing
            # it: the compositor, given its way, has nothing more to ask. The log then ends
            # with the window's acknowledgement and no refusal after it.
            def given_in():
                log = program.output()
                configured = [m.end() for m in re.finditer(r"xdg_toplevel@\d+\.configure\(",
                                                           log)]
                if not configured:
                    return None
                after = log[configured[-1]:]
                return (".ack_configure(" in after and ".unset_fullscreen()" not in after
                        and log)
            log = poll("the window to take the compositor's fullscreen", given_in)
            configures = len(re.findall(r"xdg_toplevel@\d+\.configure\(", log))
            refusals = log.count(".unset_fullscreen()")
            self.assertGreaterEqual(refusals, 1, "the window never refused fullscreen")
            self.assertLessEqual(refusals, 3, f"{refusals} refusals, {configures} configures")
            program.press("push button", "Exit")
            self.assertEqual(program.wait_exit(), 0, program.output()[-2000:])
            self.assertEqual(program.output().count(".unset_fullscreen()"), refusals,
                             "the window went on trading messages with the compositor")
        finally:
            program.stop()


X_DESKTOPS = {desktop.NAME: desktop for desktop in
              (Openbox_Desktop, Fluxbox_Desktop, Icewm_Desktop, Xfwm4_Desktop)}

if __name__ == "__main__":
    desktop = sys.argv[sys.argv.index("--desktop") + 1]
    del sys.argv[sys.argv.index("--desktop"):sys.argv.index("--desktop") + 2]
    # Only this desktop's cases run.
    if desktop == "kiosk":
        del Under_A_Window_Manager
        require_wayland()
        harness.run(extra_tools=["weston"], session_type=Kiosk_Desktop)
    else:
        del Under_A_Kiosk_Shell
        session_type = X_DESKTOPS[desktop]
        harness.run(extra_tools=[session_type.COMMAND[0], "wmctrl"], session_type=session_type)
