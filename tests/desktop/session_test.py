#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Colour Bands developers
"""A person's session with the program on a real X server: clicks at the controls' places
on screen, the outputs read back as a screen reader reads them, the band bars and the
swatch columns checked on screenshots after every click, and both ways of closing."""

import unittest

import harness
import layout
from program import Running_Program, band_bar_name, band_colour_name
from x_session import poll

UNIT = {"R": "Ом", "C": "пФ", "G": "мкГн"}
KIND_OPTION = {"R": "Сопротивление", "C": "Емкость", "G": "Индуктивность"}
COUNT_OPTION = {3: "3 полосы", 4: "4 полосы", 5: "5 полос"}

# Each click and what the five visible outputs read afterwards, worked out by hand:
# Result, Result2, R_Full, Result3 and Result4 (None: the voltage field is hidden).
# The decimal separator is the comma of ru_RU.
SESSION = [
    # Resistance, five bands: three digits, multiplier, tolerance.
    ("start", "999", "1000000000", "999000 МОм", "+80% -20% (Z)", None),
    ("L1_1", "199", "1000000000", "199000 МОм", "+80% -20% (Z)", None),
    ("L2_0", "109", "1000000000", "109000 МОм", "+80% -20% (Z)", None),
    ("L3_0", "100", "1000000000", "100000 МОм", "+80% -20% (Z)", None),
    ("L4_1", "100", "10", "1 кОм", "+80% -20% (Z)", None),
    ("L5_2", "100", "10", "1 кОм", "2% (G)", None),
    ("L4_10", "100", "0,1", "10 Ом", "2% (G)", None),
    ("L4_11", "100", "0,01", "1 Ом", "2% (G)", None),
    ("where L3_10 hides", "100", "0,01", "1 Ом", "2% (G)", None),
    ("L5_8", "100", "0,01", "1 Ом", "30% (N); 0,1% ", None),
    # Four bands: two digits, multiplier, tolerance; gold and silver appear in column 3.
    ("L4_En", "10", "1", "10 Ом", "10% (K)", None),
    ("L3_10", "10", "0,1", "1 Ом", "10% (K)", None),
    ("L1_4", "40", "0,1", "4 Ом", "10% (K)", None),
    ("L2_7", "47", "0,1", "4,7 Ом", "10% (K)", None),
    ("L3_2", "47", "100", "4,7 кОм", "10% (K)", None),
    ("L4_10", "47", "100", "4,7 кОм", "5% (J)", None),
    # Capacitance keeps the four bands; from 10000 pF nF, from 100000 pF µF.
    ("Op_C", "47", "100", "4700 пФ", "5% (J)", "50v"),
    ("L3_3", "47", "1000", "47 нФ", "5% (J)", "50v"),
    ("L3_4", "47", "10000", "0,47 мкФ", "5% (J)", "50v"),
    ("L5_En", "47", "10000", "0,47 мкФ", "5% (J)", "80v"),
    ("L5_11", "47", "10000", "0,47 мкФ", "5% (J)", "200v"),
    ("L3_En", "47", "10000", "0,47 мкФ", "+-20%", "500v"),
    ("L1_1", "17", "10000", "0,17 мкФ", "+-20%", "500v"),
    ("L2_0", "10", "10000", "0,1 мкФ", "+-20%", "500v"),
    ("L3_11", "10", "0,01", "0,1 пФ", "+-20%", "500v"),
    # Inductance: four bands, band 4 gold, column 4 only gold and silver.
    ("Op_G", "10", "0,01", "0,1 мкГн", "5% (J)", None),
    ("L4_11", "10", "0,01", "0,1 мкГн", "10% (K)", None),
    ("L3_2", "10", "100", "1 мГн", "10% (K)", None),
    ("L3_4", "10", "10000", "100 мГн", "10% (K)", None),
    ("L3_5", "10", "100000", "1 Гн", "10% (K)", None),
    ("L3_En", "10", "100000", "1 Гн", "20% (M)", None),
    ("L4_En", "10", "100000", "1 Гн", "10% (K)", None),
    # Back to resistance: band 4 stays silver; five bands again bring band 5 back.
    ("Op_R", "10", "100000", "1 МОм", "10% (K)", None),
    ("L5_En", "105", "0,01", "1,05 Ом", "10% (K)", None),
    ("L5_En", "105", "0,01", "1,05 Ом", "10% (K)", None),
    ("Line2", "105", "0,01", "1,05 Ом", "10% (K)", None),
    ("Label2", "105", "0,01", "1,05 Ом", "10% (K)", None),
    ("the body", "105", "0,01", "1,05 Ом", "10% (K)", None),
    ("a lead", "105", "0,01", "1,05 Ом", "10% (K)", None),
    # Gold on band 3 carried into five bands, where band 3 is a digit.
    ("L4_En", "10", "100000", "1 МОм", "10% (K)", None),
    ("L3_10", "10", "0,1", "1 Ом", "10% (K)", None),
    ("L5_En", "10?", "0,01", "?", "10% (K)", None),
    ("L3_9", "109", "0,01", "1,09 Ом", "10% (K)", None),
    # The two swatches that stand a little off the grid.
    ("L1_2", "209", "0,01", "2,09 Ом", "10% (K)", None),
    ("L2_7", "279", "0,01", "2,79 Ом", "10% (K)", None),
    ("Op_C", "27", "1000000000", "27000 мкФ", "10% (K)", "200v"),
]


# Places on the window that are no control with a handler: (control, fx, fy) across it.
PLACES = {"where L3_10 hides": ("L3_10", 0.5, 0.5), "the body": ("Shape1", 0.03, 0.5),
          "a lead": ("Shape2(0)", 0.8, 0.5)}


class Model:
    """What a person expects to see besides the texts: which kind and count are chosen
    and which colour each band shows."""

    def __init__(self):
        self.kind, self.bands, self.colour = "R", 5, [layout.WHITE] * 6
        self.clicks = []

    def click(self, name):
        # The tests' one account of what a click changes (tests/reference).
        self.clicks.append(name)
        state = layout.states_after(self.clicks)[-1]
        self.kind, self.bands = state["kind"], state["bands"]
        self.colour = [None] + state["selection"]

    def shown(self):
        return layout.shown_controls(self.kind, self.bands)


def expected_pixels(model):
    """(what, control, colour) for every bar and swatch: a bar in its band's colour or,
    hidden, the body behind it; a swatch in its colour or, hidden, the background."""
    shown = model.shown()
    checks = []
    for band in range(1, 6):
        bar = f"Line{band}"
        visible = bar not in layout.CHANGING or bar in shown
        colour = layout.COLOURS[model.colour[band]][1] if visible else layout.BODY_FILL
        checks.append((f"{bar} ({'shown' if visible else 'hidden'})", bar, colour))
        for index in layout.swatch_indices(band):
            name = layout.swatch_name(band, index)
            visible = (name not in layout.CHANGING and name not in ("L3_10", "L3_11")
                       or name in shown)
            colour = layout.COLOURS[index][1] if visible else layout.BACKGROUND
            checks.append((f"{name} ({'shown' if visible else 'hidden'})", name, colour))
    return checks


class Scripted_Session(unittest.TestCase):
    def start(self):
        return Running_Program(harness.session, harness.args.program, LANG="ru_RU.UTF-8")

    def assert_outputs(self, program, step, model, row):
        result, result2, r_full, result3, result4 = row
        expected = {"Result": (result, True), "Ed_Izm": (UNIT[model.kind], True),
                    "Result2": (result2, True), "R_Full": (r_full, True),
                    "Result3": (result3, True)}
        if result4 is not None:
            expected["Result4"] = (result4, True)

        def matches():
            got = program.outputs()
            if result4 is None and got["Result4"][1]:
                return False
            return all(got[k] == v for k, v in expected.items())

        try:
            poll("the outputs", matches)
        except AssertionError:
            self.fail(f"after {step}: expected {expected} (Result4 hidden: {result4 is None}),"
                      f" read {program.outputs()}")

    def assert_screen(self, program, step, model):
        checks = expected_pixels(model)
        shown = model.shown()
        last = []

        def screen_right():
            shot = program.screenshot()
            last[:] = [(what, shot.pixel(*layout.point_in(name)), colour)
                       for what, name, colour in checks
                       if shot.pixel(*layout.point_in(name)) != colour]
            for header in ("Lab_4", "Lab_5", "Result4_Txt"):
                has_text = shot.ink_box(layout.pixel_rect(header), layout.BACKGROUND)
                if bool(has_text) != (header in shown):
                    last.append((header, "text" if has_text else "no text",
                                 "shown" if header in shown else "hidden"))
            return not last

        try:
            poll("the screen", screen_right)
        except AssertionError:
            picture = harness.session.log_path(f"{step.split(':')[0].replace(' ', '-')}.png")
            program.screenshot().save_png(picture)
            self.fail(f"after {step}, on screen (what, seen, expected): {last}; see {picture}")

    def assert_accessible_state(self, program, step, model):
        from gi.repository import Atspi
        bars = [band_bar_name(b, model.colour[b]) for b in range(1, 6)]
        self.assertEqual(program.bar_names(), bars, f"bar names after {step}")
        for kind, name in KIND_OPTION.items():
            checked = program.accessible("radio button", name).get_state_set().contains(
                Atspi.StateType.CHECKED)
            self.assertEqual(checked, kind == model.kind, f"{name} checked after {step}")
        for count, name in COUNT_OPTION.items():
            states = program.accessible("radio button", name).get_state_set()
            self.assertEqual(states.contains(Atspi.StateType.CHECKED), count == model.bands,
                             f"{name} checked after {step}")
        five = program.accessible("radio button", COUNT_OPTION[5]).get_state_set()
        self.assertEqual(five.contains(Atspi.StateType.SHOWING), "L5_En" in model.shown(),
                         f"5-band option shown after {step}")

    def test_a_session_of_clicks_shows_every_decoded_value_and_band_colour_and_exit_ends_it(
            self):
        program = self.start()
        self.assertEqual(program.size, (441, 407))
        model = Model()
        for number, (action, *row) in enumerate(SESSION):
            step = f"step {number}: {action}"
            if action in PLACES:
                program.click_at(*program.screen_point(*PLACES[action]))
            elif action != "start":
                program.click(action)
            model.click(action)
            self.assert_outputs(program, step, model, row)
            self.assert_screen(program, step, model)
            self.assert_accessible_state(program, step, model)
        self.assertGreaterEqual(len(SESSION) - 1, 30)
        program.click("Exit_Btn")
        self.assertEqual(program.wait_exit(), 0, program.output())

    def test_a_screen_reader_presses_swatches_like_clicks_and_the_close_box_ends_it(self):
        from gi.repository import Atspi
        program = self.start()
        model = Model()
        # Given the keyboard focus, the window has it on the resistance option first.
        program.focus_window()
        poll("the focus on the resistance option", lambda: program.accessible(
            "radio button", KIND_OPTION["R"]).get_state_set().contains(
                Atspi.StateType.FOCUSED))
        presses = [
            ("radio button", band_colour_name(1, 2), "L1_2",
             ("299", "1000000000", "299000 МОм", "+80% -20% (Z)", None)),
            ("radio button", band_colour_name(4, 10), "L4_10",
             ("299", "0,1", "29,9 Ом", "+80% -20% (Z)", None)),
            # Gold of column 3 is hidden with five bands: pressing it does nothing.
            ("radio button", band_colour_name(3, 10), None,
             ("299", "0,1", "29,9 Ом", "+80% -20% (Z)", None)),
            ("radio button", "Емкость", "Op_C",
             ("29", "1000000000", "29000 мкФ", "5% (J)", "90v")),
            ("radio button", band_colour_name(5, 2), "L5_2",
             ("29", "1000000000", "29000 мкФ", "5% (J)", "20v")),
        ]
        # The screen reader hears Qt's descriptions of the actions in Russian, like the
        # window ("Выполнить действие" rather than "Triggers the action").
        swatch = program.accessible("radio button", band_colour_name(1, 2))
        said = Atspi.Action.get_action_description(swatch, 0)
        self.assertTrue(any("а" <= ch <= "я" for ch in said.lower()), said)
        for role, name, control, row in presses:
            step = f"{role} {name!r} pressed"
            # Options toggle; swatches, the choosable items of their columns, are pressed.
            program.press(role, name, "Toggle" if name in KIND_OPTION.values() else "Press")
            if control:
                model.click(control)
            self.assert_outputs(program, step, model, row)
            self.assert_screen(program, step, model)
            self.assert_accessible_state(program, step, model)
        # The full-value and nominal boxes describe the range and the standard series.
        descriptions = {"R_Full": "от 27550 до 30450 мкФ",
                        "Result": "Ряд E24: нет; ближайшие 27000 и 30000 мкФ"}
        for output, description in descriptions.items():
            poll(f"the description of {output}",
                 lambda: program.output_accessible(output).get_description() == description)
        self.assertIn("WM_DELETE_WINDOW", program.xprop("WM_PROTOCOLS"))
        program.close_box()
        self.assertEqual(program.wait_exit(), 0, program.output())


if __name__ == "__main__":
    harness.run()
