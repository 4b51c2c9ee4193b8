#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Colour Bands developers
"""The program on a real X server used with no mouse at all: a keyboard-only session that
decodes a four-band resistor, a five-band capacitor and an inductor and ends with Enter on
Exit; and what a screen reader meets on the accessibility bus: the window, the groups, the
colour columns and their announcements, hidden controls that do nothing, read-only boxes."""

import subprocess
import types
import unittest

import harness
import layout
import session_test
from program import Running_Program, atspi, band_colour_name
from x_session import poll

TITLE = "Vorna...!"

# Keys pressed, and then what the outputs read: Result, Result2, R_Full, Result3, Result4
# (None: the voltage field is hidden), or None when the step only moves. Worked out by hand
# from the bands; the decimal separator is the comma of ru_RU.
# A column's swatches run from white at the top down to black, then gold and silver; a
# column is a radio group entered at its band's colour, which is white at the start, and
# the arrows, Home and End move and choose; Space chooses the focused swatch again.
SESSION = [
    # Four-band resistor, yellow violet red gold: 47 x 100 Ohm, 5 %.
    ("Tab Left", "four bands", None),
    ("Tab Down Down Down Down Down", "band 1 yellow", None),
    ("Right Down Down", "band 2 violet", None),
    ("Right Down Down Down Down Down Down Down space", "band 3 red", None),
    ("Right End Up", "band 4 gold", ("47", "100", "4,7 кОм", "5% (J)", None)),
    # Five-band capacitor, yellow violet orange gold red: 47 nF, 5 %, 20 V.
    ("shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab Down", "capacitance", None),
    ("Tab Right", "five bands", None),
    ("Tab Right Right Up", "band 3 orange", None),
    ("Right Right Down Down Down Down Down Down Down", "band 5 red",
     ("47", "1000", "47 нФ", "5% (J)", "20v")),
    # Inductor: four bands, band 4 gold, then silver: 47 mH, 5 % and 10 %.
    ("shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab Down", "inductance",
     ("47", "1000", "47 мГн", "5% (J)", None)),
    ("Tab Tab Right Right Right Down", "band 4 silver",
     ("47", "1000", "47 мГн", "10% (K)", None)),
]


def has_state(node, state):
    return node.get_state_set().contains(state)


class Event_Log:
    """AT-SPI events of the given kinds, as a screen reader hears them."""

    def __init__(self, *kinds):
        Atspi = atspi()
        self.events = []
        self.listener = Atspi.EventListener.new(self._heard)
        for kind in kinds:
            self.listener.register(kind)

    def _heard(self, event):
        self.events.append((event.type, event.source.get_name(), event.detail1))

    def wait_for(self, what, wanted):
        from gi.repository import GLib
        context = GLib.MainContext.default()

        def heard():
            while context.pending():
                context.iteration(False)
            return wanted in self.events
        try:
            poll(what, heard)
        except AssertionError:
            raise AssertionError(f"{what}: heard only {self.events}") from None


def start(test):
    """The program with the keyboard focus; it is ended however the test ends, so no other
    window takes keys or sends events meant for the next one."""
    program = Running_Program(harness.session, harness.args.program, LANG="ru_RU.UTF-8")
    test.addCleanup(program.stop)
    program.focus_window()
    return program


class Keyboard_Only(unittest.TestCase):
    start = start

    def keys(self, program, keys):
        subprocess.run(["xdotool", "key", "--delay", "30", *keys.split()], check=True,
                       env=program.session.env())

    def assert_outputs(self, program, step, kind, row):
        # The same reading of the outputs as the session of clicks.
        session_test.Scripted_Session.assert_outputs(self, program, step,
                                                     types.SimpleNamespace(kind=kind), row)

    def focused_swatch(self, program, band, index):
        return poll(f"the focus on {band_colour_name(band, index)}", lambda: has_state(
            program.accessible("radio button", band_colour_name(band, index)),
            atspi().StateType.FOCUSED))

    def test_a_keyboard_alone_decodes_a_resistor_a_capacitor_and_an_inductor(self):
        Atspi = atspi()
        program = self.start()
        poll("the focus on the resistance option", lambda: has_state(
            program.accessible("radio button", "Сопротивление"), Atspi.StateType.FOCUSED))
        kind = "R"
        for keys, step, row in SESSION:
            self.keys(program, keys)
            kind = {"capacitance": "C", "inductance": "G"}.get(step, kind)
            if row:
                self.assert_outputs(program, f"{keys} ({step})", kind, row)
            if step == "band 1 yellow":
                # The ring stands around the focused swatch, on screen too.
                self.focused_swatch(program, 1, 4)
                x, y, _, height = layout.pixel_rect("L1_4")
                poll("the focus ring on screen", lambda: program.screenshot().pixel(
                    x - 2, y + height // 2) == (0xFF, 0xFF, 0x00))
        # Only gold and silver are offered in column 4 of an inductor.
        self.assertTrue(has_state(program.accessible("radio button", band_colour_name(4, 11)),
                                  Atspi.StateType.CHECKED))
        # On through the output boxes to Exit; Enter ends the program.
        self.keys(program, "Tab Tab Tab Tab Tab Tab")
        poll("the focus on Exit", lambda: has_state(
            program.accessible("push button", "Exit"), Atspi.StateType.FOCUSED))
        self.keys(program, "Return")
        self.assertEqual(program.wait_exit(), 0, program.output())


class Screen_Reader(unittest.TestCase):
    start = start

    def test_the_window_the_groups_and_the_columns_are_what_they_look_like(self):
        Atspi = atspi()
        program = self.start()
        window = program.app.get_child_at_index(0)
        self.assertEqual((window.get_role_name(), window.get_name()), ("frame", TITLE))
        for group in ("Элемент", "Кол-во полос"):
            self.assertEqual(program.accessible("panel", group).get_role(),
                             Atspi.Role.PANEL, group)
            self.assertNotIn(("frame", group), program.accessibles())
        for band in range(1, 6):
            column = program.accessible("panel", f"Полоса {band}")
            names = [column.get_child_at_index(i).get_name()
                     for i in range(column.get_child_count())]
            self.assertEqual(sorted(names), sorted(band_colour_name(band, i)
                                                   for i in layout.swatch_indices(band)))
            checked = [column.get_child_at_index(i).get_name()
                       for i in range(column.get_child_count())
                       if has_state(column.get_child_at_index(i), Atspi.StateType.CHECKED)]
            self.assertEqual(checked, [band_colour_name(band, 9)], "every band starts white")

    def test_picking_a_colour_is_announced_and_the_focus_follows_the_arrows(self):
        program = self.start()
        log = Event_Log("object:state-changed:checked", "object:state-changed:focused")
        program.press("radio button", band_colour_name(2, 4))
        log.wait_for("the new colour announced checked",
                     ("object:state-changed:checked", band_colour_name(2, 4), 1))
        log.wait_for("the old colour announced unchecked",
                     ("object:state-changed:checked", band_colour_name(2, 9), 0))
        subprocess.run(["xdotool", "key", "--delay", "30", "Tab", "Tab", "Tab"], check=True,
                       env=program.session.env())
        log.wait_for("the column entered at its colour",
                     ("object:state-changed:focused", band_colour_name(2, 4), 1))
        subprocess.run(["xdotool", "key", "Down"], check=True, env=program.session.env())
        log.wait_for("the focus moved down",
                     ("object:state-changed:focused", band_colour_name(2, 3), 1))

    def test_hidden_controls_do_nothing_and_the_boxes_cannot_be_edited(self):
        Atspi = atspi()
        program = self.start()
        program.press("radio button", "Индуктивность", "Toggle")
        poll("inductance, band 4 gold", lambda: (program.outputs()["Ed_Izm"][0],
                                                  program.outputs()["Result3"][0])
             == ("мкГн", "5% (J)"))
        before = program.outputs()
        # Under inductance "5" and column 5 are hidden, and so are the digits of column 4.
        program.press("radio button", "5 полос", "Toggle")
        program.press("radio button", band_colour_name(5, 2))
        program.press("radio button", band_colour_name(4, 2))
        full = program.output_accessible("R_Full")
        self.assertIsNone(full.get_editable_text_iface())
        self.assertFalse(has_state(full, Atspi.StateType.EDITABLE))
        try:
            Atspi.EditableText.set_text_contents(full, "1 Ом")
        except Exception:  # refused by the bus: no such interface
            pass
        self.assertEqual(program.outputs(), before)
        self.assertTrue(has_state(program.accessible("radio button", "4 полосы"),
                                  Atspi.StateType.CHECKED))
        self.assertFalse(has_state(program.accessible("radio button", "5 полос"),
                                   Atspi.StateType.CHECKED))
        self.assertFalse(has_state(program.accessible("panel", "Полоса 5"),
                                   Atspi.StateType.SHOWING))
        self.assertEqual(program.bar_names()[3:], ["Полоса 4, цвет: Золотой",
                                                   "Полоса 5, цвет: Белый"])


if __name__ == "__main__":
    harness.run()
