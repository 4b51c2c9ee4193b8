#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Colour Bands developers
"""A reading into the running program on a real X server, from the keyboard alone: Ctrl+F
and a typed reading, which the line describes to a screen reader before Enter takes it;
Ctrl+C's line pasted back with Ctrl+V after other colours were clicked; a clipboard that
holds no reading, which changes nothing and is announced as a notification."""

import subprocess
import time
import unittest

import harness
from program import Running_Program, atspi
from x_session import poll

# What the five visible boxes read: Result, Result2, R_Full, Result3; worked out by hand,
# with the decimal comma of ru_RU.
START = ("999", "1000000000", "999000 МОм", "+80% -20% (Z)")
# 4K7J with five bands: 470 x 10 Ohm, gold tolerance.
FOUR_K_SEVEN = ("470", "10", "4,7 кОм", "5% (J)")


class Showing_Log:
    """The objects that appear, as a screen reader hears them: (role, name)."""

    def __init__(self):
        Atspi = atspi()
        self.events = []
        self.listener = Atspi.EventListener.new(self._heard)
        self.listener.register("object:state-changed:showing")
        # The program learns of a new listener through the registry, not at once.
        self.pump(0.5)

    def _heard(self, event):
        if event.detail1:
            self.events.append((event.source.get_role_name(), event.source.get_name()))

    def pump(self, seconds=0.0):
        from gi.repository import GLib
        context = GLib.MainContext.default()
        deadline = time.monotonic() + seconds
        while True:
            while context.pending():
                context.iteration(False)
            if time.monotonic() >= deadline:
                return
            time.sleep(0.02)

    def wait_for(self, what, wanted):
        def heard():
            self.pump()
            return wanted in self.events
        try:
            poll(what, heard)
        except AssertionError:
            raise AssertionError(f"{what}: heard only {self.events}") from None


class Paste_And_Type(unittest.TestCase):
    def setUp(self):
        self.program = Running_Program(harness.session, harness.args.program,
                                       LANG="ru_RU.UTF-8")
        self.addCleanup(self.program.stop)
        self.program.focus_window()

    def keys(self, *keys):
        subprocess.run(["xdotool", "key", "--delay", "30", *keys], check=True,
                       env=self.program.session.env())

    def type(self, text):
        subprocess.run(["xdotool", "type", "--delay", "30", text], check=True,
                       env=self.program.session.env())

    def boxes(self):
        outputs = self.program.outputs()
        return tuple(outputs[name][0] for name in ("Result", "Result2", "R_Full", "Result3"))

    def wait_boxes(self, what, wanted):
        poll(what, lambda: self.boxes() == wanted)

    def entry_line(self):
        # Made when first asked for: look the tree through again.
        self.program._index = None
        return self.program.accessibles().get(("text", "Номинал для подбора"))

    def test_a_typed_reading_then_ctrl_c_and_ctrl_v_bring_the_same_colours_back(self):
        Atspi = atspi()
        self.wait_boxes("the start", START)
        self.keys("ctrl+f")
        line = poll("the line to type in", self.entry_line)
        self.type("4K7J")
        poll("what the line will set, for a screen reader", lambda: line.get_description()
             == "жёлтый, фиолетовый, чёрный, коричневый, золотой")
        self.assertEqual(self.boxes(), START, "nothing changes while typing")
        self.keys("Return")
        self.wait_boxes("4K7J taken", FOUR_K_SEVEN)
        poll("the line closed", lambda: not line.get_state_set().contains(
            Atspi.StateType.SHOWING))
        # Copied, other colours clicked, pasted back.
        self.keys("ctrl+c")
        self.program.click("L1_1")
        self.program.click("L5_2")
        self.wait_boxes("other colours", ("170", "10", "1,7 кОм", "2% (G)"))
        self.keys("ctrl+v")
        self.wait_boxes("the copied line pasted back", FOUR_K_SEVEN)
        self.assertEqual(self.program.bar_names()[:2],
                         ["Полоса 1, цвет: Желтый", "Полоса 2, цвет: Фиолет."])
        # A kind from the letter: 47n is a capacitor, which keeps the five bands; its band 4,
        # resistance's brown multiplier, is the tolerance now, as after a click on Емкость.
        self.keys("ctrl+f")
        self.keys("ctrl+a")
        self.type("47n")
        self.keys("Return")
        self.wait_boxes("47n taken", ("47", "1000", "47 нФ", "1% (F)"))
        self.assertTrue(self.program.accessible("radio button", "Емкость").get_state_set()
                        .contains(Atspi.StateType.CHECKED))

    def test_a_clipboard_without_a_reading_changes_nothing_and_is_announced(self):
        log = Showing_Log()
        self.wait_boxes("the start", START)
        # The program's own line to type in puts a text on the clipboard; Esc closes it.
        self.keys("ctrl+f")
        poll("the line to type in", self.entry_line)
        self.type("abc")
        self.keys("ctrl+a", "ctrl+c", "Escape")
        poll("the line closed", lambda: not self.entry_line().get_state_set().contains(
            atspi().StateType.SHOWING))
        self.keys("ctrl+v")
        log.wait_for("the reason announced", (
            "notification", "Нет номинала: текст начинается не с числа, а с «abc»"))
        self.assertEqual(self.boxes(), START)
        # A reading the bands cannot show, typed and taken with Enter: the line stays open.
        self.keys("ctrl+f", "ctrl+a")
        self.type("4,75 nF")
        self.keys("Return")
        log.wait_for("the reason of the typed reading announced", (
            "notification",
            "У конденсатора две значащие цифры; три бывают только у резистора с пятью полосами"))
        self.assertEqual(self.boxes(), START)
        self.assertTrue(self.entry_line().get_state_set().contains(atspi().StateType.SHOWING))


if __name__ == "__main__":
    harness.run()
