#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Colour Bands developers
"""The decimal separator the program shows follows the user's regional settings: LC_ALL
over LC_NUMERIC over LANG, and a point where the locale is unknown."""

import subprocess
import unittest

import harness
from program import Running_Program
from x_session import poll

ARABIC_DECIMAL_SEPARATOR = "\u066b"

# Environment of the program and the separator it must show.
CASES = [
    ({"LANG": "ru_RU.UTF-8"}, ","),
    ({"LANG": "en_US.UTF-8"}, "."),
    ({"LANG": "de_DE.UTF-8"}, ","),
    ({"LANG": "fa_IR"}, ARABIC_DECIMAL_SEPARATOR),
    ({"LANG": "en_US.UTF-8", "LC_NUMERIC": "ru_RU.UTF-8"}, ","),
    ({"LANG": "ru_RU.UTF-8", "LC_NUMERIC": "en_US.UTF-8"}, "."),
    ({"LANG": "en_US.UTF-8", "LC_NUMERIC": "fa_IR"}, ARABIC_DECIMAL_SEPARATOR),
    ({"LANG": "en_US.UTF-8", "LC_NUMERIC": "en_US.UTF-8", "LC_ALL": "de_DE.UTF-8"}, ","),
    ({"LANG": "xx_YY.UTF-8"}, "."),
    ({"LANG": "no such locale"}, "."),
    ({}, "."),
]

GENERATED = ["ru_RU.utf8", "en_US.utf8", "de_DE.utf8", "fa_IR.utf8"]


class Decimal_Separator(unittest.TestCase):
    def test_each_locale_shows_its_own_separator_and_fixed_commas_stay(self):
        known = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.split()
        missing = [name for name in GENERATED if name not in known]
        if missing:
            print(f"note: locales not generated here: {missing} (scripts/setup-locales.sh)")
        for env, separator in CASES:
            with self.subTest(env=env):
                program = Running_Program(harness.session, harness.args.program, **env)
                # Five bands: gold on band 4 multiplies by a tenth, green on band 5 is the
                # tolerance whose comma is part of its text.
                program.click("L4_10")
                program.click("L5_5")
                expected = {"Result2": f"0{separator}1", "R_Full": f"99{separator}9 Ом",
                            "Result3": "0,5% (D)"}
                try:
                    poll("the outputs", lambda: all(
                        program.outputs()[k][0] == v for k, v in expected.items()))
                except AssertionError:
                    got = {k: program.outputs()[k][0] for k in expected}
                    self.fail(f"under {env}: expected {expected}, read {got}")
                program.click("Exit_Btn")
                self.assertEqual(program.wait_exit(), 0, program.output())


if __name__ == "__main__":
    harness.run()
