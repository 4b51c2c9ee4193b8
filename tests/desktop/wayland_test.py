#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Colour Bands developers
"""The program as a native Wayland client on a headless weston, which draws no title bars:
the same window and texts as on X, the program's own title bar with the icon, the title
(dimmed, the window not being active), a minimise and a close button but no maximise
button, a thin edge round the window, a screen reader's presses changing the outputs and the painted bands as
clicks do, and both the Exit button and the close button ending it with status 0."""

import os
import unittest

import harness
import icons
import layout
import session_test
from program import band_colour_name
from session_test import COUNT_OPTION, KIND_OPTION, Model
from wayland_session import Wayland_Program, Wayland_Session, ink_columns, require_wayland
from x_session import poll

# The program's own title bar on Wayland, above the client area: the 16-pixel icon 6
# pixels in from the left and centred in the height.
TITLE_BAR_HEIGHT = 30
ICON_PLACE = (6, 7)
ICON_SIZE = 16
# The edge round the window, and the title's colour while the window is not active.
EDGE = (0x76, 0x76, 0x76)
INACTIVE_TITLE = (0x77, 0x77, 0x77)
APP_ID = "org.colourbands.ColourBands"

START = ("999", "1000000000", "999000 МОм", "+80% -20% (Z)", None)

# What a screen reader presses and what the five outputs read afterwards (Result,
# Result2, R_Full, Result3, Result4), worked out by hand, as on X.
PRESSES = [
    ("radio button", band_colour_name(1, 4), "L1_4",
     ("499", "1000000000", "499000 МОм", "+80% -20% (Z)", None)),
    ("radio button", band_colour_name(4, 11), "L4_11",
     ("499", "0,01", "4,99 Ом", "+80% -20% (Z)", None)),
    ("radio button", COUNT_OPTION[4], "L4_En",
     ("49", "1000000000", "49000 МОм", "10% (K)", None)),
    # Gold of column 3 is hidden with five bands, not with four.
    ("radio button", band_colour_name(3, 10), "L3_10",
     ("49", "0,1", "4,9 Ом", "10% (K)", None)),
    ("radio button", KIND_OPTION["C"], "Op_C", ("49", "0,1", "4,9 пФ", "10% (K)", "50v")),
    ("radio button", KIND_OPTION["G"], "Op_G", ("49", "0,1", "4,9 мкГн", "5% (J)", None)),
]


class Native_Wayland_Window(unittest.TestCase):
    # The checks of outputs, screen and accessible states are those of the X session.
    assert_outputs = session_test.Scripted_Session.assert_outputs
    assert_screen = session_test.Scripted_Session.assert_screen
    assert_accessible_state = session_test.Scripted_Session.assert_accessible_state

    def start(self):
        return Wayland_Program(harness.session, harness.args.program, LANG="ru_RU.UTF-8")

    def assert_title_bar(self, program):
        bar = program.bar(TITLE_BAR_HEIGHT)
        background = bar.pixel(1, 1)
        # The icon, pixel for pixel the installed 16-pixel theme icon over the bar.
        png = os.path.join(harness.args.build_dir, "packaging", "icons", "16x16",
                           f"{APP_ID}.png")
        expected = icons.from_png(png)
        x0, y0 = ICON_PLACE
        for i, argb in enumerate(expected):
            x, y = x0 + i % ICON_SIZE, y0 + i // ICON_SIZE
            colour = ((argb >> 16) & 255, (argb >> 8) & 255, argb & 255) if argb else background
            self.assertEqual(bar.pixel(x, y), colour, f"icon pixel {(x - x0, y - y0)}")
        # The title in the middle of the bar, then the buttons: minimise and close only.
        runs = ink_columns(bar, background, x0 + ICON_SIZE + 1, bar.width)
        words = [run for run in runs if run[1] < bar.width - 70]
        buttons = [run for run in runs if run[0] >= bar.width - 70]
        self.assertTrue(words, "no title drawn")
        middle = (words[0][0] + words[-1][1]) / 2
        self.assertLess(abs(middle - bar.width / 2), 4, f"title not centred: {words}")
        self.assertEqual(len(buttons), 2, f"buttons drawn at columns {buttons}")
        # Headless weston has no seat, so no window of it is ever active: the title is
        # dimmed, the black of the active title at half strength.
        ink = [bar.pixel(x, y) for x in range(words[0][0], words[-1][1])
               for y in range(bar.height)]
        self.assertEqual(min(ink, key=sum), INACTIVE_TITLE)
        # A thin edge round the bar and the form.
        shot = program.session.screenshot()
        (left, top), (width, height) = program.origin, program.size
        for x, y in [(left - 1, top), (left + width, top + height // 2), (left + 10, top + height),
                     (left + width // 2, top - TITLE_BAR_HEIGHT - 1)]:
            self.assertEqual(shot.pixel(x, y), EDGE, f"edge at {(x, y)}")
        # And to a screen reader: a window named after its title, fixed in size, with a
        # minimise and a close button besides the window's own Exit button.
        from gi.repository import Atspi
        window = [program.app.get_child_at_index(i)
                  for i in range(program.app.get_child_count())]
        self.assertEqual([(w.get_role_name(), w.get_name()) for w in window],
                         [("frame", "Vorna...!")])
        self.assertFalse(window[0].get_state_set().contains(Atspi.StateType.RESIZABLE))
        # In the order they stand on the screen: the bar, named after the title, with its
        # minimise and close buttons, then the form.
        parts = [window[0].get_child_at_index(i) for i in range(window[0].get_child_count())]
        self.assertEqual([(p.get_role_name(), p.get_name()) for p in parts],
                         [("tool bar", "Vorna...!"), ("panel", "")])
        self.assertEqual([parts[0].get_child_at_index(i).get_name()
                          for i in range(parts[0].get_child_count())], ["Свернуть", "Закрыть"])
        push_buttons = {name for role, name in program.accessibles()
                        if role == "push button" and not name.startswith("Полоса ")}
        self.assertEqual(push_buttons, {"Exit", "Свернуть", "Закрыть"})

    def test_the_window_its_title_bar_and_a_screen_readers_presses_and_exit_ends_it(self):
        program = self.start()
        self.assertEqual(program.size, (441, 407))
        self.assert_title_bar(program)
        model = Model()
        self.assert_outputs(program, "start", model, START)
        self.assert_screen(program, "start", model)
        self.assert_accessible_state(program, "start", model)
        for role, name, control, row in PRESSES:
            step = f"{role} {name!r} pressed"
            # Options toggle; swatches, the choosable items of their columns, are pressed.
            program.press(role, name, "Press" if name.startswith("Полоса ") else "Toggle")
            model.click(control)
            self.assert_outputs(program, step, model, row)
            self.assert_screen(program, step, model)
            self.assert_accessible_state(program, step, model)
        program.press("push button", "Exit")
        self.assertEqual(program.wait_exit(), 0, program.output())

    def test_minimising_keeps_the_program_and_the_close_button_ends_it(self):
        program = self.start()
        program.press("push button", "Свернуть")
        poll("the window to leave the screen", lambda: not program.on_screen())
        self.assertIsNone(program.process.poll(), "minimising ended the program")
        program.press("push button", "Закрыть")
        self.assertEqual(program.wait_exit(), 0, program.output())


if __name__ == "__main__":
    require_wayland()
    harness.run(extra_tools=["weston", "weston-screenshooter"], session_type=Wayland_Session)
