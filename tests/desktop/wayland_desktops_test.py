#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Colour Bands developers
"""The program on the compositors of the two big desktops, each nested on the test's own X
server: KWin, which offers server-side decorations, draws its own title bar for the window
(minimise and close, no maximise for a fixed-size window); mutter, which offers none, gets
the program's bar with its edge, its title in the active text colour, minimise and close
and the window menu. On both the keys reach the window at start, neither maximises it nor
makes it fullscreen when asked (a KWin script, mutter's Super+Up), and Exit and close end
the program with status 0.

    wayland_desktops_test.py --compositor kwin|mutter --program PATH"""

import os
import re
import subprocess
import sys
import unittest

import harness
import layout
from program import TITLE, atspi
from session_test import COUNT_OPTION, KIND_OPTION
from wayland_desktops import TOOLS, KWin_Desktop, Mutter_Desktop, Nested_Program
from wayland_session import crop, ink_columns, require_wayland
from x_session import poll

# The program's own title bar: its height, the edge round the window and the bar's colour.
OWN_BAR_HEIGHT = 30
EDGE = (0x76, 0x76, 0x76)
OWN_BAR_BACK = (0xEF, 0xEF, 0xEF)


def luminance(rgb):
    def channel(c):
        c /= 255
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (channel(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    high, low = sorted((luminance(a), luminance(b)), reverse=True)
    return (high + 0.05) / (low + 0.05)


def has_state(node, state):
    return node.get_state_set().contains(state)


class On_A_Desktop_Compositor(unittest.TestCase):
    def start(self):
        return Nested_Program(harness.session, harness.args.program, LANG="ru_RU.UTF-8")

    def tearDown(self):
        for program in getattr(self, "_programs", []):
            program.stop()
            # The next case finds its window by its colours: this one must be gone first.
            poll("the window to leave the screen", lambda: not program.on_screen())

    def started(self):
        program = self.start()
        self._programs = [*getattr(self, "_programs", []), program]
        return program

    def title_bar_accessibles(self, program):
        """The program's own title bar as a screen reader meets it: its name and its
        buttons in order; None when there is none."""
        for (role, name), node in program.accessibles().items():
            if role == "tool bar":
                return name, [node.get_child_at_index(i).get_name()
                              for i in range(node.get_child_count())]
        return None

    def bar_strip(self, program, height):
        strip = program.bar(height)
        return strip, strip.pixel(strip.width // 2, 2)

    def assert_bar(self, program, height, back):
        """A bar of that height above the client area: its title centred, in a colour of
        at least 4.5:1 against it while the window is active, and two buttons at its right
        end, minimise and close, no maximise."""
        strip, _ = self.bar_strip(program, height)
        # The rows clear of the bar's rounded corners.
        strip = crop(strip, 0, 6, strip.width, height - 12)
        runs = ink_columns(strip, back, 24, strip.width)
        words = [run for run in runs if run[1] < strip.width - 80]
        buttons = [run for run in runs if run[0] >= strip.width - 80]
        self.assertTrue(words, f"no title in the bar: {runs}")
        self.assertEqual(len(buttons), 2, f"buttons drawn at columns {buttons}")
        ink = [strip.pixel(x, y) for x in range(words[0][0], words[-1][1])
               for y in range(strip.height)]
        darkest = min(ink, key=luminance)
        self.assertGreaterEqual(contrast(darkest, back), 4.5,
                                f"title {darkest} on {back} while the window is active")
        return buttons

    def assert_keys_reach_the_window(self, program):
        """With no click, Tab moves the focus from the kind option to the band count."""
        Atspi = atspi()
        poll("the focus on the resistance option", lambda: has_state(
            program.accessible("radio button", KIND_OPTION["R"]), Atspi.StateType.FOCUSED))
        # The pointer over the compositor's X window, which then takes the keys.
        harness.session.move_to(program.origin[0] + program.size[0] - 5,
                                program.origin[1] + program.size[1] - 5)
        harness.session.keys("Tab")
        poll("the focus on the band count", lambda: has_state(
            program.accessible("radio button", COUNT_OPTION[5]), Atspi.StateType.FOCUSED))

    def close_with_escape(self, what, shown):
        """Escape until `shown` says the menu is gone. A menu takes the keys once the
        compositor has given it the keyboard, which on a loaded machine can come after it
        shows: an Escape that came before is lost, so another is sent each time a look
        finds the menu still there."""
        for _ in range(20):
            harness.session.xdotool("key", "Escape")
            try:
                return poll(what, lambda: not shown(), timeout=3)
            except AssertionError:
                continue
        self.fail(f"{what}: still shown after 20 Escapes")

    def settled(self, what, picture, unlike):
        """The picture once it has changed from `unlike` and stays as it is in two looks
        running (a menu that fades in has finished fading)."""
        looks = []

        def still():
            looks.append(picture())
            del looks[:-2]
            return len(looks) == 2 and looks[0] != unlike and looks[0] == looks[1] and looks[0]
        return poll(what, still)

    def click_exit(self, program):
        x, y = layout.click_point("Exit_Btn")
        harness.session.click(program.origin[0] + x, program.origin[1] + y)
        self.assertEqual(program.wait_exit(), 0, program.output())


class On_KWin(On_A_Desktop_Compositor):
    # Breeze's title bar: its height and colour.
    BAR_HEIGHT = 37

    def test_the_desktops_title_bar_keys_at_start_and_exit(self):
        program = self.started()
        self.assertIsNone(self.title_bar_accessibles(program), "the program drew its own bar")
        strip, back = self.bar_strip(program, self.BAR_HEIGHT)
        self.assertNotEqual(back, OWN_BAR_BACK)
        self.assertNotEqual(program.bar(1).pixel(0, 0), EDGE)
        self.assert_bar(program, self.BAR_HEIGHT, back)
        self.assert_keys_reach_the_window(program)
        self.click_exit(program)

    def test_the_window_menu_and_the_close_button(self):
        program = self.started()
        strip, back = self.bar_strip(program, self.BAR_HEIGHT)
        buttons = self.assert_bar(program, self.BAR_HEIGHT, back)
        # A right-click on the bar opens KWin's window menu below the pointer.
        x, y = program.origin[0] + program.size[0] // 3, program.origin[1] - 20
        # The pointer on the bar first: nothing of the form under it lights up.
        harness.session.move_to(x, y)
        before = program.screenshot()
        harness.session.click(x, y, button=3)
        # KWin fades its menus in; they take the keys once they are there.
        self.settled("the window menu faded in", lambda: program.screenshot().rgb, before.rgb)
        self.close_with_escape("the menu gone", lambda: program.screenshot().rgb != before.rgb)
        close = buttons[-1]
        harness.session.click(program.origin[0] + (close[0] + close[1]) // 2,
                              program.origin[1] - self.BAR_HEIGHT // 2)
        self.assertEqual(program.wait_exit(), 0, program.output())


    def test_kwin_neither_maximises_nor_fullscreens_the_window(self):
        """Asked by a KWin script, as a user's window rule or key binding would: the window
        keeps its place and size (KWin sees a window of fixed size)."""
        program = self.started()
        before = (program.origin, program.size)
        session = harness.session
        script = session.log_path("states.js")
        with open(script, "w") as out:
            out.write(f"""
var windows = workspace.clientList();
for (var i = 0; i < windows.length; ++i) {{
    if (windows[i].caption == "{TITLE}") {{
        windows[i].fullScreen = true;
        windows[i].setMaximize(true, true);
        print("colour-bands: asked, fullscreen " + windows[i].fullScreen + ", maximised " +
              (windows[i].maximizeMode === undefined ? 0 : windows[i].maximizeMode));
    }}
}}
""")
        for call in (["org.kde.kwin.Scripting.loadScript", f"string:{script}",
                      "string:colour-bands-states"], ["org.kde.kwin.Scripting.start"]):
            subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.kde.KWin",
                            "/Scripting", *call], check=True, capture_output=True,
                           env=session.env())
        log = session.log_path("kwin.log")
        # KWin carries out a script's settings as it runs it: what the script reads back
        # afterwards is KWin's answer.
        answer = poll("KWin to run the script", lambda: re.search(
            r"colour-bands: asked, fullscreen (\w+), maximised (\d+)", open(log).read()))
        self.assertEqual(answer.groups(), ("false", "0"), "KWin's answer")
        self.assertIsNotNone(program._find_window(), "the window lost its size")
        self.assertEqual((program.origin, program.size), before)


class On_Mutter(On_A_Desktop_Compositor):
    def test_super_up_does_not_maximise_the_window(self):
        """mutter's key for maximising, which it refuses for a window of fixed size."""
        program = self.started()
        before = (program.origin, program.size)
        harness.session.move_to(program.origin[0] + program.size[0] - 5,
                                program.origin[1] + program.size[1] - 5)
        # Then Tab, which mutter hands to the window after it has dealt with Super+Up: once
        # the focus has moved, mutter has answered the key before it.
        harness.session.keys("super+Up", "Tab")
        Atspi = atspi()
        poll("the focus on the band count after Super+Up", lambda: has_state(
            program.accessible("radio button", COUNT_OPTION[5]), Atspi.StateType.FOCUSED))
        self.assertIsNotNone(program._find_window(), "the window lost its size")
        self.assertEqual((program.origin, program.size), before)

    def test_our_title_bar_with_its_edge_keys_at_start_and_exit(self):
        program = self.started()
        self.assertEqual(self.title_bar_accessibles(program), (TITLE, ["Свернуть", "Закрыть"]))
        shot = harness.session.screenshot()
        left, top = program.origin
        right, bottom = left + program.size[0], top + program.size[1]
        # The edge, one pixel all round the bar and the form.
        for x in range(left - 1, right + 1, 40):
            self.assertEqual(shot.pixel(x, top - OWN_BAR_HEIGHT - 1), EDGE, f"top edge at {x}")
            self.assertEqual(shot.pixel(x, bottom), EDGE, f"bottom edge at {x}")
        for y in range(top - OWN_BAR_HEIGHT - 1, bottom + 1, 40):
            self.assertEqual(shot.pixel(left - 1, y), EDGE, f"left edge at {y}")
            self.assertEqual(shot.pixel(right, y), EDGE, f"right edge at {y}")
        self.assert_bar(program, OWN_BAR_HEIGHT, OWN_BAR_BACK)
        self.assert_keys_reach_the_window(program)
        self.click_exit(program)

    def menu_shown(self, program, before):
        """Whether a menu stands over the window: Qt lists no popup among the windows it
        gives screen readers, so it is seen on the screen, a change of the picture that
        reaches below the bar."""
        now = program.bar(OWN_BAR_HEIGHT + 60)
        return now.rgb != before.rgb

    def test_the_window_menu_on_the_bar_and_the_icon_moving_and_closing_from_it_by_keys(self):
        program = self.started()
        Atspi = atspi()
        session = harness.session
        bar_y = program.origin[1] - OWN_BAR_HEIGHT // 2
        corner = (program.origin[0] + program.size[0] - 5,
                  program.origin[1] + program.size[1] - 5)
        session.move_to(*corner)
        before = program.bar(OWN_BAR_HEIGHT + 60)
        # Right-click on the bar, then on the icon; Escape closes the menu again.
        for x in (program.origin[0] + program.size[0] // 3, program.origin[0] + 12):
            session.click(x, bar_y, button=3)
            poll("the window menu", lambda: self.menu_shown(program, before))
            session.move_to(*corner)
            self.close_with_escape("the menu gone", lambda: self.menu_shown(program, before))
        # A click on the bar hides the focus ring that Tab showed, as a click on the form does.
        session.keys("Tab")
        poll("the focus on the band count", lambda: has_state(
            program.accessible("radio button", COUNT_OPTION[5]), Atspi.StateType.FOCUSED))
        x, y, _, _ = layout.pixel_rect("L5_En")
        ring = (x - 2, y - 2)
        poll("the focus ring", lambda: program.screenshot().pixel(*ring) == (0xFF, 0xFF, 0))
        session.click(program.origin[0] + program.size[0] // 3, bar_y)
        poll("the focus ring gone", lambda: program.screenshot().pixel(*ring) != (0xFF, 0xFF, 0))
        # The menu from the keyboard: Down to Переместить and Return; the next press drags
        # the window. (mutter keeps Alt+Space for GNOME's own window menu: the key does not
        # reach the program there.)
        session.click(program.origin[0] + program.size[0] // 3, bar_y, button=3)
        poll("the window menu", lambda: self.menu_shown(program, before))
        session.keys("Down", "Down", "Return")
        left, top = program.origin
        grip = (left + program.size[0] // 2, top + program.size[1] - 30)
        session.move_to(*grip)
        session.xdotool("mousedown", "1")
        for step in range(1, 5):
            session.move_to(grip[0] + 15 * step, grip[1] + 10 * step)
        session.xdotool("mouseup", "1")
        moved = poll("the window moved", lambda: program._find_window() and
                     program.origin != (left, top) and program.origin)
        self.assertEqual(moved, (left + 60, top + 40))
        # Up from the top wraps round to the last item, Закрыть.
        before = program.bar(OWN_BAR_HEIGHT + 60)
        session.click(moved[0] + program.size[0] // 3, moved[1] - OWN_BAR_HEIGHT // 2, button=3)
        poll("the window menu", lambda: self.menu_shown(program, before))
        session.keys("Up", "Return")
        self.assertEqual(program.wait_exit(), 0, program.output())

    def title_colour(self, program):
        strip = program.bar(OWN_BAR_HEIGHT)
        middle = strip.width // 2
        ink = [strip.pixel(x, y) for x in range(middle - 20, middle + 20)
               for y in range(strip.height)]
        return min(ink, key=luminance)

    def test_the_title_dims_while_another_window_is_active(self):
        program = self.started()
        self.assertEqual(self.title_colour(program), (0, 0, 0))
        # A small window of another program, which mutter places at the top left and
        # activates, clear of the title.
        with open(harness.session.log_path("other.log"), "wb") as log:
            other = harness.session.popen(["weston-simple-shm"], stdout=log, stderr=log)
        try:
            dimmed = poll("the title dimmed", lambda: (lambda colour: colour != (0, 0, 0) and
                          colour)(self.title_colour(program)))
            self.assertLess(contrast(dimmed, OWN_BAR_BACK), 4.5, f"title {dimmed} inactive")
            self.assertGreater(contrast(dimmed, OWN_BAR_BACK), 3, f"title {dimmed} inactive")
        finally:
            other.terminate()
            other.wait(5)
        poll("the title black again", lambda: self.title_colour(program) == (0, 0, 0))

    def test_every_way_out_ends_it_at_once_with_qts_event_threads_held_back(self):
        """Exit, the close button, Закрыть in the window menu and mutter's Alt+F4, each
        three times, with the threads in which Qt reads the compositor's messages held back
        as on a loaded machine (the test's Qt plugin): taking Qt down then hung in about
        half of these closings; the program must end at once every time."""
        session = harness.session
        left_to_right = [
            ("Exit", lambda p: session.click(p.origin[0] + layout.click_point("Exit_Btn")[0],
                                             p.origin[1] + layout.click_point("Exit_Btn")[1])),
            ("the close button",
             lambda p: session.click(p.origin[0] + p.size[0] - 6 - 11,
                                     p.origin[1] - OWN_BAR_HEIGHT // 2)),
            ("Закрыть in the window menu", lambda p: (
                session.click(p.origin[0] + p.size[0] // 3, p.origin[1] - OWN_BAR_HEIGHT // 2,
                              button=3),
                session.keys("Up", "Return"))),
            ("Alt+F4", lambda p: (
                session.move_to(p.origin[0] + p.size[0] - 5, p.origin[1] + p.size[1] - 5),
                session.keys("alt+F4"))),
        ]
        for round_ in range(3):
            for way, close in left_to_right:
                program = Nested_Program(session, harness.args.program, accessibility=False,
                                         LANG="ru_RU.UTF-8", QT_PLUGIN_PATH=QT_PLUGINS,
                                         QT_QPA_GENERIC_PLUGINS="holdbackeventthreads")
                self._programs = [*getattr(self, "_programs", []), program]
                close(program)
                # At once: a closing that hangs never ends; the limit only lets a loaded
                # machine take its time.
                try:
                    status = program.process.wait(30)
                except subprocess.TimeoutExpired:
                    status = "no end within 30 s"
                self.assertEqual(status, 0, f"{way}, round {round_ + 1}: {program.output()}")
                self.assertEqual(program.output(), "", way)
                poll("the window to leave the screen", lambda: not program.on_screen())
        # The pointer off the place where the next case's window opens.
        session.move_to(2, 2)

    def test_an_output_boxs_menu_opened_and_closed_many_times_under_load(self):
        """A right-click on an output box opens its menu; the pointer moves onto an item,
        which lights up, and Escape closes the menu at once: sixty times, with the program
        sharing its processor with a busy loop and the threads in which Qt reads the
        compositor's messages held back (the test's Qt plugin), as on a loaded machine. A
        menu taken down as it closed freed its native window under one of those threads,
        and Qt printed "QMutex: destroying locked mutex" (memory used after it was freed)
        in about one closing in six; the program must print nothing. Then, looked at each
        time, the menu opens and closes five times more, and Exit ends it with status 0."""
        session = harness.session
        ours = os.sched_getaffinity(0)
        shared = {max(ours)}
        # The program, its threads and the busy loop on one processor.
        os.sched_setaffinity(0, shared)
        try:
            program = Nested_Program(session, harness.args.program, accessibility=False,
                                     LANG="ru_RU.UTF-8", QT_PLUGIN_PATH=QT_PLUGINS,
                                     QT_QPA_GENERIC_PLUGINS="holdbackeventthreads")
            self._programs = [*getattr(self, "_programs", []), program]
            busy = session.popen(["sh", "-c", "while :; do :; done"])
        finally:
            os.sched_setaffinity(0, ours)
        try:
            self.open_and_close_a_boxs_menu(program)
        finally:
            busy.kill()
            busy.wait()
        self.assertEqual(program.output(), "")
        self.click_exit(program)
        # The pointer off the place where the next case's window opens.
        session.move_to(2, 2)

    def open_and_close_a_boxs_menu(self, program):
        session = harness.session
        box_x, box_y = program.screen_point("R_Full")

        def below_right_of_the_pointer():
            """Where the menu opens: below and to the right of the pointer."""
            shot = program.screenshot()
            left, top = box_x - program.origin[0], box_y - program.origin[1]
            return [shot.pixel(left + dx, top + dy) for dx in range(10, 110, 7)
                    for dy in range(8, 60, 7)]

        def open_again(what):
            """A right-click until the menu shows. The compositor sends the window the
            pointer again once it moves (a menu that closed under the pointer leaves it with
            the menu until then), and a click that comes while the compositor is still
            ending the last menu's grab is taken for that: another is sent each time a look
            finds no menu."""
            for _ in range(20):
                session.xdotool("mousemove_relative", "--", "1", "1", "mousemove_relative",
                                "--", "-1", "-1", "sleep", "0.1", "click", "3")
                try:
                    return poll(what, lambda: below_right_of_the_pointer() != before,
                                timeout=3)
                except AssertionError:
                    continue
            self.fail(f"{what}: no menu after 20 clicks")

        session.move_to(box_x, box_y)
        # The window as it stays: under load its first picture can still be coming.
        looks = []

        def settled():
            looks.append(below_right_of_the_pointer())
            del looks[:-3]
            return len(looks) == 3 and looks[0] == looks[1] == looks[2] and looks[0]
        before = poll("the window's picture settled", settled)
        # Closed as soon as it shows, as a person who changed their mind does: the pointer
        # onto an item, which lights up, and Escape.
        light_an_item_and_close = ["mousemove_relative", "--", "30", "25", "sleep", "0.03",
                                   "key", "Escape", "mousemove_relative", "--", "-30", "-25"]
        for closing in range(60):
            open_again(f"the menu, opening {closing + 1}")
            session.xdotool(*light_an_item_and_close)
            try:
                poll(f"the menu gone, closing {closing + 1}",
                     lambda: below_right_of_the_pointer() == before, timeout=3)
            except AssertionError:
                self.close_with_escape(f"the menu gone, closing {closing + 1}",
                                       lambda: below_right_of_the_pointer() != before)
        menus = []
        for closing in range(5):
            open_again(f"the menu, opening {closing + 1}")
            menus.append(self.settled(f"the menu drawn, opening {closing + 1}",
                                      lambda: session.screenshot().rgb, None))
            self.close_with_escape(f"the menu gone, closing {closing + 1}",
                                   lambda: below_right_of_the_pointer() != before)
        # The same entries each time: none left over from an earlier opening.
        self.assertTrue(all(menu == menus[0] for menu in menus), "the menu changed")

    def test_the_close_button_ends_it(self):
        program = self.started()
        buttons = self.assert_bar(program, OWN_BAR_HEIGHT, OWN_BAR_BACK)
        close = buttons[-1]
        harness.session.click(program.origin[0] + (close[0] + close[1]) // 2,
                              program.origin[1] - OWN_BAR_HEIGHT // 2)
        self.assertEqual(program.wait_exit(), 0, program.output())


DESKTOPS = {"kwin": (KWin_Desktop, On_KWin), "mutter": (Mutter_Desktop, On_Mutter)}

# The folder of the test's Qt plugins (--qt-plugins).
QT_PLUGINS = None

if __name__ == "__main__":
    compositor = sys.argv[sys.argv.index("--compositor") + 1]
    del sys.argv[sys.argv.index("--compositor"):sys.argv.index("--compositor") + 2]
    if "--qt-plugins" in sys.argv:
        at = sys.argv.index("--qt-plugins")
        QT_PLUGINS = os.path.abspath(sys.argv[at + 1])
        del sys.argv[at:at + 2]
    # Only this compositor's cases run.
    for name, (_, cases) in DESKTOPS.items():
        if name != compositor:
            del globals()[cases.__name__]
    del cases
    require_wayland()
    harness.run(extra_tools=TOOLS[compositor], session_type=DESKTOPS[compositor][0])
