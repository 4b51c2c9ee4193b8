#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Colour Bands developers
"""The reason a reading was not taken, and an output box's menu, under a window manager
(openbox on the test's own X server), as a person sees them on screen.

The notice shows just under the full-value box; when the window is moved it goes along and
stays under the box; when another window is activated it goes away at once instead of
staying over that window for the rest of its five seconds. Shift+F10 on an output box opens
its context menu where the Menu key does."""

import subprocess
import unittest

import harness
import layout
from program import Running_Program
from window_states_test import Openbox_Desktop
from x_session import poll

# A reading no marking shows: a capacitor has two significant digits.
TOO_PRECISE = "4,75 nF"


class Notice_And_Menu(unittest.TestCase):
    def setUp(self):
        self.program = Running_Program(harness.session, harness.args.program,
                                       accessibility=False, LANG="ru_RU.UTF-8")
        self.addCleanup(self.program.stop)
        self.program.focus_window()

    def xdotool(self, *argv):
        return subprocess.run(["xdotool", *argv], check=True, capture_output=True, text=True,
                              env=harness.session.env()).stdout

    def keys(self, *keys):
        self.xdotool("key", "--delay", "30", *keys)

    def shown_popups(self):
        """The program's windows that lie over others on the screen (override-redirect:
        tooltips and menus), the notice or a menu, each as (x, y, width, height)."""
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid",
                                str(self.program.process.pid)],
                               capture_output=True, text=True, env=harness.session.env())
        popups = []
        for window in found.stdout.split():
            if window == self.program.window:
                continue
            values = {}
            for line in self.program.xwininfo(window).splitlines():
                key, _, value = line.strip().partition(":")
                values[key] = value.strip()
            if (values.get("Map State") != "IsViewable"
                    or values.get("Override Redirect State") != "yes"):
                continue
            place = (int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"]),
                     int(values["Width"]), int(values["Height"]))
            # Qt keeps a window of its own off the screen (at -100, -100).
            if place[0] + place[2] > 0 and place[1] + place[3] > 0:
                popups.append(place)
        return popups

    def under_full_value_box(self):
        """Where the notice belongs: its top left 2 px under the full-value box's bottom
        left, on screen (worked out from the layout)."""
        origin, _ = self.program._geometry()
        left, top, _, height = layout.pixel_rect("R_Full")
        return origin[0] + left, origin[1] + top + height + 2

    def show_notice(self):
        self.keys("ctrl+f")
        self.xdotool("type", "--delay", "30", TOO_PRECISE)
        self.keys("Return")
        return poll("the notice shown", lambda: self.shown_popups() or None, timeout=10)

    def test_the_notice_goes_with_the_window_and_leaves_when_another_is_activated(self):
        # Another program, whose window will be activated over this one's.
        self.other = Running_Program(harness.session, harness.args.program,
                                     accessibility=False, LANG="ru_RU.UTF-8")
        self.addCleanup(self.other.stop)
        self.xdotool("windowmove", "--sync", self.other.window, "0", "0")
        self.xdotool("windowactivate", "--sync", self.program.window)
        popups = self.show_notice()
        self.assertEqual(len(popups), 1, popups)
        self.assertEqual(popups[0][:2], self.under_full_value_box(), "not under the box")

        # Moved as a pager moves it (openbox carries the request out), twice.
        for x, y in ((300, 250), (40, 420)):
            self.xdotool("windowmove", "--sync", self.program.window, str(x), str(y))
            poll("the window moved", lambda: self.program._geometry()[0] != self.program.origin,
                 timeout=10)
            self.program.origin = self.program._geometry()[0]

            def follows():
                shown = self.shown_popups()
                return len(shown) == 1 and shown[0][:2] == self.under_full_value_box()
            try:
                poll("the notice under the box of the moved window", follows, timeout=5)
            except AssertionError:
                self.fail(f"after the window moved to {self.program.origin} the notice is at "
                          f"{self.shown_popups()}, not {self.under_full_value_box()}")

        # Another program's window activated over it: the notice goes at once, well before
        # its five seconds are up. Shown anew first by Enter in the line, still open.
        self.keys("Return")
        poll("the notice shown again", lambda: self.shown_popups() or None, timeout=10)
        self.xdotool("windowactivate", "--sync", self.other.window)
        poll("the notice gone when another window is active",
             lambda: self.shown_popups() == [], timeout=4)

    def test_shift_f10_opens_a_boxs_menu_where_the_menu_key_does(self):
        # The focus on the full-value box by a click, the pointer moved away after: Qt opens
        # the Menu key's menu at the box's text cursor, not at the pointer.
        self.program.click("R_Full")
        self.xdotool("mousemove", "5", "5")
        places = {}
        for key in ("Menu", "shift+F10"):
            self.keys(key)
            menu = poll(f"the menu opened by {key}", lambda: self.shown_popups() or None,
                        timeout=10)
            self.assertEqual(len(menu), 1, menu)
            places[key] = menu[0]
            self.keys("Escape")
            poll(f"the menu of {key} closed", lambda: self.shown_popups() == [], timeout=10)
        self.assertEqual(places["shift+F10"], places["Menu"])


if __name__ == "__main__":
    harness.run(extra_tools=["openbox"], session_type=Openbox_Desktop)
