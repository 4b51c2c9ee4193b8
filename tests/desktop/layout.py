"""Where the controls are, written down for the tests from the window's design in twips
(15 twips to the pixel at scale 1): the one table the tests that click by position aim
from, this program's own layout code aside. The colours and which controls each state
shows come from the tests' reference data (tests/reference), which the reference_tables
tool prints; ctest names it in COLOUR_BANDS_REFERENCE_TABLES.

Run as a program, prints where a click on a control lands: layout.py click-point NAME."""

import json
import os
import subprocess
import sys

TWIPS_PER_PIXEL = 15
CLIENT_TWIPS = (6615, 6105)


def _rgb(text):
    return tuple(int(text[i:i + 2], 16) for i in (1, 3, 5))


def _load_reference():
    tool = os.environ.get("COLOUR_BANDS_REFERENCE_TABLES")
    if not tool:
        raise RuntimeError("COLOUR_BANDS_REFERENCE_TABLES names no reference_tables program")
    data = json.loads(subprocess.run([tool], capture_output=True, check=True).stdout)
    window = {name: _rgb(value) for name, value in data["window_colours"].items()}
    shown = {}
    for state in data["states"]:
        shown[(state["kind"], state["bands"])] = {
            name for name, is_shown in state["shown"].items() if is_shown}
    every_state = [state["shown"] for state in data["states"]]
    return {
        # Colour index: legend name and swatch colour.
        "COLOURS": [(c["legend"], _rgb(c["rgb"])) for c in data["colours"]],
        "WHITE": data["white"], "GOLD": data["gold"], "SILVER": data["silver"],
        "BACKGROUND": window["background"], "BOX_GREY": window["box_grey"],
        "BODY_FILL": window["body_fill"], "CAPTION_TEXT": window["caption_text"],
        "HEADING_TEXT": window["heading_text"],
        "_SHOWN": shown,
        # The controls that come and go with the state.
        "CHANGING": {name for name in every_state[0]
                     if any(not state[name] for state in every_state)},
    }


_reference = None


def __getattr__(name):
    # The reference data is read when a test first asks for it, so that the positions
    # below serve without it.
    global _reference
    if _reference is None:
        _reference = _load_reference()
    if name in _reference:
        return _reference[name]
    raise AttributeError(name)


def states_after(clicks):
    """The state after each click on the named controls in turn, from the start, as the
    tests' reference works it out: dicts of kind ("R", "C", "G"), bands and selection (the
    colour index of bands 1 to 5)."""
    tool = os.environ.get("COLOUR_BANDS_REFERENCE_TABLES")
    if not tool:
        raise RuntimeError("COLOUR_BANDS_REFERENCE_TABLES names no reference_tables program")
    return json.loads(subprocess.run([tool, "after", *clicks], capture_output=True,
                                     check=True).stdout)


def shown_controls(kind, bands):
    """Which of the controls that come and go are shown, by element kind ("R", "C",
    "G") and band count."""
    return __getattr__("_SHOWN")[(kind, bands)] & __getattr__("CHANGING")


# name: (container, left, top, width, height)
FRAMES = {"Frame2": (120, 0), "Frame1": (120, 1560)}
CONTROLS = {
    "Frame2": (None, 120, 0, 2655, 1575),
    "Frame1": (None, 120, 1560, 2655, 855),
    "Label23": ("Frame2", 120, 150, 1215, 255),
    "Op_R": ("Frame2", 360, 480, 2175, 255),
    "Op_C": ("Frame2", 360, 840, 2175, 255),
    "Op_G": ("Frame2", 360, 1200, 2175, 255),
    "Label1": ("Frame1", 120, 150, 2415, 255),
    "L3_En": ("Frame1", 120, 480, 495, 255),
    "L4_En": ("Frame1", 975, 480, 495, 255),
    "L5_En": ("Frame1", 1800, 480, 495, 255),
    "Result": (None, 240, 2715, 570, 270),
    "Ed_Izm": (None, 840, 2715, 405, 270),
    "Result2": (None, 1440, 2730, 1215, 270),
    "R_Full": (None, 240, 3315, 2415, 285),
    "Result3": (None, 225, 4035, 1575, 285),
    "Result4": (None, 225, 4635, 1575, 285),
    "Label14": (None, 240, 2520, 975, 255),
    "Label15": (None, 1440, 2520, 1215, 255),
    "Label17": (None, 1260, 2775, 165, 225),
    "Label22": (None, 216, 3108, 2436, 240),
    "Label16": (None, 225, 3825, 1575, 255),
    "Result4_Txt": (None, 225, 4425, 1575, 255),
    "Exit_Btn": (None, 240, 5520, 1575, 375),
    "Shape3": (None, 2880, 120, 3615, 5895),
    "Shape1": (None, 3240, 720, 2655, 735),
    "Shape2(1)": (None, 3000, 1005, 375, 135),
    "Shape2(0)": (None, 5640, 1005, 615, 135),
    "Label21": (None, 5640, 240, 735, 255),
}
BAR_PLACES = {1: (3360, 600), 2: (3840, 600), 3: (4320, 615), 4: (4800, 600), 5: (5265, 600)}
for _band, (_left, _top) in BAR_PLACES.items():
    CONTROLS[f"Line{_band}"] = (None, _left, _top, 255, 975)
for _band, (_name, _left) in enumerate(
        [("Label18", 3360), ("Label19", 3840), ("Label20", 4320), ("Lab_4", 4800),
         ("Lab_5", 5280)], start=1):
    CONTROLS[_name] = (None, _left, 240, 255, 255)


def grid_top(index):
    return 4920 - 360 * index if index <= 9 else 1680 + 360 * index


OFF_GRID = {"L1_2": (3360, 4215), "L2_7": (3870, 2400), "L3_10": (4305, 5280)}


def swatch_name(band, index):
    return f"L{band}_{index}"


def swatch_indices(band):
    return range(10) if band <= 2 else range(12)


for _band in range(1, 6):
    for _index in swatch_indices(_band):
        _name = swatch_name(_band, _index)
        _left, _top = OFF_GRID.get(_name, (3360 + 480 * (_band - 1), grid_top(_index)))
        CONTROLS[_name] = (None, _left, _top, 255, 255)
# The legend labels, Label2 at the top (white) to Label13 at the bottom (silver).
for _row in range(12):
    CONTROLS[f"Label{2 + _row}"] = (None, 5640, 1680 + 360 * _row, 855, 255)


def twips_rect(name):
    """Left, top, width, height of a control in twips from the window's client area."""
    container, left, top, width, height = CONTROLS[name]
    if container:
        frame_left, frame_top = FRAMES[container]
        left, top = left + frame_left, top + frame_top
    return left, top, width, height


def pixel_rect(name, scale=1):
    """The control's rectangle in device pixels, edges rounded from twips."""
    left, top, width, height = twips_rect(name)

    def px(twips):
        return int(twips / TWIPS_PER_PIXEL * scale + 0.5)

    return px(left), px(top), px(left + width) - px(left), px(top + height) - px(top)


def point_in(name, scale=1, fx=0.5, fy=0.5):
    """A point at the fractions fx, fy across the control, in device pixels."""
    left, top, width, height = twips_rect(name)
    return (int((left + fx * width) / TWIPS_PER_PIXEL * scale),
            int((top + fy * height) / TWIPS_PER_PIXEL * scale))


def click_point(name, scale=1):
    """Where a person clicks a control: the middle, or for an option button its round
    mark at the left end."""
    if name.startswith("Op_") or name.endswith("_En"):
        left, top, _, height = twips_rect(name)
        return (int((left + 105) / TWIPS_PER_PIXEL * scale),
                int((top + height / 2) / TWIPS_PER_PIXEL * scale))
    return point_in(name, scale)


if __name__ == "__main__":
    if len(sys.argv) != 3 or sys.argv[1] != "click-point" or sys.argv[2] not in CONTROLS:
        sys.exit(f"usage: {sys.argv[0]} click-point CONTROL")
    print(*click_point(sys.argv[2]))
