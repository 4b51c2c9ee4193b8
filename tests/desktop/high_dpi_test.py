#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Colour Bands developers
"""At QT_SCALE_FACTOR=2 the window is exactly twice as large, every control keeps its
place and size in proportion, and its texts are drawn at the larger size: sharp, not
magnified, and nowhere cut off. Checked on screenshots against the same window at 1."""

import subprocess
import unittest

import harness
import layout
import screen
from program import Running_Program
from x_session import poll

OUTPUT_BOXES = ["Result", "Ed_Izm", "Result2", "R_Full", "Result3", "Result4"]

# Controls that show one flat colour somewhere, a point (fx, fy) across each where nothing
# else is drawn, and the directions in which the run of that colour through the point is
# measured: across, down or both. Output boxes are measured along their top row and their
# left column, clear of their texts.
BOTH = (True, False)
SOLID_PROBES = (
    [(f"Line{band}", 0.5, 0.5, BOTH) for band in range(1, 6)]
    + [(layout.swatch_name(b, i), 0.5, 0.5, BOTH) for b in range(1, 6)
       for i in layout.swatch_indices(b) if layout.swatch_name(b, i) not in ("L3_10", "L3_11")]
    + [("Shape1", 0.03, 0.5, BOTH), ("Shape2(1)", 0.2, 0.5, BOTH),
       ("Shape2(0)", 0.8, 0.5, BOTH)]
    # The background inside the outline and the two frames, up to their borders.
    + [("Shape3", 0.02, 0.5, BOTH), ("Frame2", 0.95, 0.5, BOTH), ("Frame1", 0.95, 0.5, BOTH)]
    + [(box, 0.5, 0.04, (True,)) for box in OUTPUT_BOXES]
    + [(box, 0.01, 0.5, (False,)) for box in OUTPUT_BOXES]
)

TEXTS = (["Label23", "Label1", "Op_R", "Op_C", "Op_G", "L3_En", "L4_En", "L5_En", "Label14",
          "Label15", "Label17", "Label22", "Label16", "Result4_Txt", "Label18", "Label19",
          "Label20", "Lab_4", "Lab_5", "Label21"]
         + [f"Label{n}" for n in range(2, 14)] + OUTPUT_BOXES + ["Exit_Btn"])


def text_region(name, scale):
    """The part of a control where only its own text can be drawn, in pixels: captions
    lose what the output box in front of them covers, legend labels the outline that
    runs down their right edge, the Exit button its bevel."""
    left, top, width, height = layout.twips_rect(name)
    for box in OUTPUT_BOXES:
        b_left, b_top, b_width, _ = layout.twips_rect(box)
        if box != name and b_left < left + width and left < b_left + b_width and \
                top < b_top < top + height:
            height = b_top - top
    if name.startswith("Label") and left == 5640:
        width -= layout.TWIPS_PER_PIXEL
    inset = 60 if name == "Exit_Btn" else 0

    def px(twips):
        return int(twips / layout.TWIPS_PER_PIXEL * scale + 0.5)

    x0, y0 = px(left + inset), px(top + inset)
    return x0, y0, px(left + width - inset) - x0, px(top + height - inset) - y0


def background_of(name, shot, region):
    if name in OUTPUT_BOXES:
        return layout.BOX_GREY
    if name == "Exit_Btn":
        return shot.pixel(region[0], region[1])
    return layout.BACKGROUND


def ink(shot, name, scale):
    region = text_region(name, scale)
    background = background_of(name, shot, region)
    return region, background, shot.ink_box(region, background)


def sharp(shot, box, background, shot_1, box_1):
    """A text twice as large is drawn afresh, not magnified: its 2x2 blocks are not
    copies of one pixel, and its edges keep their sharpness (a magnified and smoothed
    text keeps well under 1.75 times the edge energy at twice the size, a sharp one 2)."""
    detail = screen.block_detail(shot, box, background)
    energy = screen.edge_energy(shot, box) / max(1, screen.edge_energy(shot_1, box_1))
    return detail >= 0.2 and energy >= 1.75, (round(detail, 2), round(energy, 2))


class High_Dpi(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.shots, cls.sizes, cls.hints = {}, {}, {}
        for scale in (1, 2):
            program = Running_Program(harness.session, harness.args.program, scale=scale,
                                      LANG="ru_RU.UTF-8")
            # Capacitance shows the voltage field too, so every output box has a text.
            program.click("Op_C")
            poll("the voltage field", lambda: program.outputs()["Result4"] == ("90v", True))
            poll("the window painted", lambda: program.screenshot().pixel(
                *layout.point_in("Result4", scale, 0.02, 0.5)) == layout.BOX_GREY)
            cls.shots[scale] = program.screenshot()
            cls.sizes[scale] = program.size
            cls.hints[scale] = program.xprop("WM_NORMAL_HINTS")
            program.click("Exit_Btn")
            assert program.wait_exit() == 0, program.output()
        cls.shots[2].save_png(harness.session.log_path("scale-2.png"))

    def test_the_window_is_exactly_twice_as_large_and_still_fixed(self):
        self.assertEqual(self.sizes[1], (441, 407))
        self.assertEqual(self.sizes[2], (882, 814))
        for scale, (w, h) in self.sizes.items():
            self.assertIn(f"minimum size: {w} by {h}", self.hints[scale])
            self.assertIn(f"maximum size: {w} by {h}", self.hints[scale])

    def test_every_flat_coloured_control_keeps_its_place_and_size_in_proportion(self):
        shot_1, shot_2 = self.shots[1], self.shots[2]
        wrong = []
        for name, fx, fy, directions in SOLID_PROBES:
            x1, y1 = layout.point_in(name, 1, fx, fy)
            x2, y2 = layout.point_in(name, 2, fx, fy)
            self.assertEqual(shot_1.pixel(x1, y1), shot_2.pixel(x2, y2), name)
            for horizontal in directions:
                run_1 = screen.run_of(shot_1, x1, y1, horizontal)
                run_2 = screen.run_of(shot_2, x2, y2, horizontal)
                if any(abs(b - 2 * a) > 1 for a, b in zip(run_1, run_2)):
                    wrong.append((name, "across" if horizontal else "down", run_1, run_2))
        self.assertEqual(wrong, [], "(control, direction, run at 1, run at 2)")

    def test_every_text_is_twice_as_large_in_the_same_place_and_not_cut_off(self):
        wrong = []
        for name in TEXTS:
            region_1, _, box_1 = ink(self.shots[1], name, 1)
            region_2, _, box_2 = ink(self.shots[2], name, 2)
            self.assertIsNotNone(box_1, f"{name} shows no text at scale 1")
            self.assertIsNotNone(box_2, f"{name} shows no text at scale 2")
            # Inclusive edges: left and top double, right and bottom end where 2 (n + 1) - 1.
            expected = (2 * box_1[0], 2 * box_1[1], 2 * box_1[2] + 1, 2 * box_1[3] + 1)
            if any(abs(a - b) > 2 for a, b in zip(box_2, expected)):
                wrong.append((name, "moved or resized", box_1, box_2))
            for region, box, scale in ((region_1, box_1, 1), (region_2, box_2, 2)):
                right, bottom = region[0] + region[2] - 1, region[1] + region[3] - 1
                if box[2] >= right or box[3] >= bottom:
                    wrong.append((name, f"touches the edge at scale {scale}", region, box))
        self.assertEqual(wrong, [])

    def test_every_text_at_twice_the_size_is_drawn_sharp(self):
        blurred = []
        for name in TEXTS:
            _, background, box_2 = ink(self.shots[2], name, 2)
            _, _, box_1 = ink(self.shots[1], name, 1)
            ok, measures = sharp(self.shots[2], box_2, background, self.shots[1], box_1)
            if not ok:
                blurred.append((name, measures))
        self.assertEqual(blurred, [], "(text, (detail, edge energy ratio))")

    def test_the_sharpness_check_rejects_magnified_pictures_of_the_small_window(self):
        # The same window at 1, magnified twice: once by copying pixels, once smoothed.
        small = harness.session.log_path("scale-1.png")
        self.shots[1].save_png(small)
        for how in (["-sample", "200%"], ["-filter", "Triangle", "-resize", "200%"]):
            magnified = harness.session.log_path("magnified.png")
            subprocess.run(["convert", small, *how, magnified], check=True)
            picture = screen.load(magnified)
            passed = []
            for name in TEXTS:
                _, background, box = ink(picture, name, 2)
                _, _, box_1 = ink(self.shots[1], name, 1)
                if sharp(picture, box, background, self.shots[1], box_1)[0]:
                    passed.append(name)
            self.assertEqual(passed, [], f"magnified with {how} and still taken as sharp")


if __name__ == "__main__":
    harness.run()
