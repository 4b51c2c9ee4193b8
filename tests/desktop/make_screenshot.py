#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Colour Bands developers
"""Makes the README's picture of the window: the program on a private X server in the
Russian locale, with a four-band 4,7 kΩ resistor chosen by clicks, as a person sees it."""

import argparse
import subprocess

import layout
from program import Running_Program
from x_session import Desktop_Session, poll, require_tools

# Four bands: yellow, violet, red, gold.
CLICKS = ["L4_En", "L1_4", "L2_7", "L3_2", "L4_10"]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--program", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    require_tools()
    with Desktop_Session() as session:
        program = Running_Program(session, args.program, LANG="ru_RU.UTF-8")
        for name in CLICKS:
            program.click(name)
        poll("the chosen value", lambda: program.outputs()["R_Full"] == ("4,7 кОм", True))
        gold = layout.COLOURS[layout.GOLD][1]
        poll("the bands painted", lambda: program.screenshot().pixel(
            *layout.point_in("Line4")) == gold)
        # The pointer away from the window, so nothing shows a hover.
        subprocess.run(["xdotool", "mousemove", "1500", "1100"], check=True, env=session.env())
        program.screenshot().save_png(args.out)
        program.click("Exit_Btn")
        program.wait_exit()
    print(f"wrote {args.out}")


if __name__ == "__main__":
    main()
