#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Colour Bands developers
"""The window under the desktop colour schemes people choose looks exactly as under a light
one: a dark KDE scheme (a kdeglobals with Breeze Dark's colours, read by Qt's KDE theme
under XDG_CURRENT_DESKTOP=KDE), GTK's dark and high-contrast themes through Qt's GTK
platform theme (Qt 6.4 takes only light or dark from GTK; high-contrast palettes are checked
in-process). Every pixel of the window is the light picture's; the output boxes' context
menu, a window of its own, follows the desktop, which shows the scheme was in effect."""

import glob
import os
import subprocess
import time
import unittest

import harness
import layout
from program import Running_Program
from x_session import poll, skip_or_fail

# Breeze Dark, as Plasma writes it to ~/.config/kdeglobals.
BREEZE_DARK = """\
[General]
ColorScheme=BreezeDark

[Colors:Button]
BackgroundNormal=49,54,59
ForegroundNormal=252,252,252
ForegroundInactive=161,169,177

[Colors:Selection]
BackgroundNormal=61,174,233
ForegroundNormal=252,252,252

[Colors:Tooltip]
BackgroundNormal=49,54,59
ForegroundNormal=252,252,252

[Colors:View]
BackgroundNormal=27,30,32
BackgroundAlternate=35,38,41
ForegroundNormal=252,252,252
ForegroundInactive=161,169,177
ForegroundLink=29,153,243
ForegroundVisited=155,89,182

[Colors:Window]
BackgroundNormal=42,46,50
ForegroundNormal=252,252,252
ForegroundInactive=161,169,177
"""

KDE = {"XDG_CURRENT_DESKTOP": "KDE", "KDE_SESSION_VERSION": "5"}
GTK_THEME_PLUGIN = "/usr/lib/*/qt6/plugins/platformthemes/libqgtk3.so"
SCHEMES = [
    ("KDE Breeze Dark", KDE),
    ("GTK Adwaita dark", {"QT_QPA_PLATFORMTHEME": "gtk3", "GTK_THEME": "Adwaita:dark"}),
]


def brightness(pixel):
    return sum(pixel) / 3


class Under_A_Desktop_Palette(unittest.TestCase):
    def picture_and_menu(self, **env):
        """The window's first picture, and the colour inside the output box's context menu."""
        # The pointer away from where the window opens: no control lights up under it.
        subprocess.run(["xdotool", "mousemove", "1500", "1100"], check=True,
                       env=harness.session.env())
        # Not looked for on the accessibility bus: with Qt's GTK theme, GTK's own bridge
        # registers a second, empty application for the process, and a query of it
        # sometimes blocks until D-Bus gives up (seen under load); this test only looks.
        program = Running_Program(harness.session, harness.args.program, LANG="ru_RU.UTF-8",
                                  accessibility=False, **env)
        try:
            picture = painted_picture(program)
            x, y = program.screen_point("R_Full")
            before = screen_grab()
            subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "3"], check=True,
                           env=harness.session.env())
            # The menu opens below and right of the pointer.
            inside = (x + 30, y + 12)
            menu = poll("the context menu", lambda: (lambda now: now.pixel(*inside) !=
                        before.pixel(*inside) and now.pixel(*inside))(screen_grab()))
            # Closed, and the pointer away (no hint of the box in the way); once the menu is
            # gone, a click on Exit is the window's and not the one that closes the menu.
            subprocess.run(["xdotool", "key", "Escape", "mousemove", "1500", "1100"],
                           check=True, env=harness.session.env())
            poll("the context menu closed",
                 lambda: screen_grab().pixel(*inside) == before.pixel(*inside))
            program.click("Exit_Btn")
            self.assertEqual(program.wait_exit(), 0, program.output())
            return picture, menu
        finally:
            program.stop()

    def test_dark_and_high_contrast_schemes_change_no_pixel(self):
        config = harness.session._session_env["XDG_CONFIG_HOME"]
        os.makedirs(config, exist_ok=True)
        light, light_menu = self.picture_and_menu()
        self.assertGreater(brightness(light_menu), 160, "the light menu")
        with open(os.path.join(config, "kdeglobals"), "w") as kdeglobals:
            kdeglobals.write(BREEZE_DARK)
        for name, env in SCHEMES:
            with self.subTest(scheme=name):
                picture, menu = self.picture_and_menu(**env)
                self.assertLess(brightness(menu), 100, f"{name} not in effect: menu {menu}")
                self.assertEqual((picture.width, picture.height), (light.width, light.height))
                differ = [(x, y) for y in range(light.height) for x in range(light.width)
                          if picture.pixel(x, y) != light.pixel(x, y)]
                self.assertEqual(differ[:10], [], f"{len(differ)} pixels differ under {name}")


def painted_picture(program):
    """The window once Qt has painted it: not one colour (mapped, not yet painted), and the
    same in three grabs running."""
    grabs = []

    def settled():
        grabs.append(program.screenshot())
        del grabs[:-3]
        if len(grabs) == 3 and grabs[0].rgb == grabs[1].rgb == grabs[2].rgb and \
                len(set(grabs[0].rgb[i:i + 3] for i in range(0, len(grabs[0].rgb), 3 * 97))) > 1:
            return grabs[0]
        time.sleep(0.1)
        return None
    return poll("the window painted", settled)


def screen_grab():
    import screen
    return screen.grab(harness.session.env(), "root")


if __name__ == "__main__":
    if not glob.glob(GTK_THEME_PLUGIN):
        skip_or_fail("no Qt GTK platform theme (qt6-gtk-platformtheme); run scripts/setup.sh")
    harness.run()
