# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Colour Bands developers
"""Where the controls are, from the window's design in twips (15 twips to the pixel at
scale 1), their colours, which controls each state shows and what a click changes: the
tests' reference data (tests/reference), which the reference_tables tool prints; ctest
names it in COLOUR_BANDS_REFERENCE_TABLES.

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
    # name: (container or None, left, top, width, height), in twips.
    controls = {c["name"]: (c["container"] or None, *c["twips"]) for c in data["controls"]
                if c["name"] != "Main_Window"}
    return {
        "CONTROLS": controls,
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
    # The reference data is read when a test first asks for it.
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


def swatch_name(band, index):
    return f"L{band}_{index}"


def swatch_indices(band):
    return range(10) if band <= 2 else range(12)


def twips_rect(name):
    """Left, top, width, height of a control in twips from the window's client area."""
    controls = __getattr__("CONTROLS")
    container, left, top, width, height = controls[name]
    if container:
        _, frame_left, frame_top, _, _ = controls[container]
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
    if (len(sys.argv) != 3 or sys.argv[1] != "click-point"
            or sys.argv[2] not in __getattr__("CONTROLS")):
        sys.exit(f"usage: {sys.argv[0]} click-point CONTROL")
    print(*click_point(sys.argv[2]))
