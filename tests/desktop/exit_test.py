#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Colour Bands developers
"""Closing the window ends the program at once on Wayland, however early it is closed.

    exit_test.py --program PATH --qt-plugins FOLDER

On a headless weston of its own, the program is started STARTS times as a native Wayland
client, with the accessibility bus on as for a screen reader, and a Qt plugin of the test's
own (FOLDER/generic, loaded by Qt through QT_QPA_GENERIC_PLUGINS) closes its window right
after the first frame, as the close button or the compositor's close would, while it holds
back the threads in which Qt's Wayland plugin reads the compositor's messages, as a loaded
machine does (see close_after_first_frame.cpp). Each start must end within a few seconds
with status 0 and print nothing.

Taking Qt 6.4's Wayland platform down raced with those threads and then waited for ever: in
about one start in a few hundred on a loaded machine, in about one in five with the threads
held back, so that 60 starts see it with near certainty (and a fault of one in seventeen
with a probability of 97 %) in a few seconds."""

import os
import subprocess
import sys
import time
import unittest

import harness
from wayland_session import Wayland_Session, require_wayland

STARTS = 60
# A start takes a tenth of a second, and up to a dozen seconds in the sanitizer build on a
# machine busy on every core; one that has not ended after this is hanging.
LIMIT = 30


class Closing_Right_After_The_First_Frame(unittest.TestCase):
    def test_every_start_ends_at_once_with_status_0(self):
        session = harness.session
        env = session.env(QT_QPA_PLATFORM="wayland", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                          LANG="ru_RU.UTF-8", QT_PLUGIN_PATH=plugins,
                          QT_QPA_GENERIC_PLUGINS="closeafterfirstframe")
        failures = []
        slowest = 0.0
        for start in range(STARTS):
            log_path = session.log_path(f"start-{start}.log")
            begun = time.monotonic()
            with open(log_path, "wb") as log:
                process = session.popen([harness.args.program], env=env, stdout=log,
                                        stderr=subprocess.STDOUT)
            try:
                status = process.wait(LIMIT)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
                status = None
            slowest = max(slowest, time.monotonic() - begun)
            with open(log_path, errors="replace") as log:
                output = log.read()
            if status != 0 or output:
                ended = f"status {status}" if status is not None else f"no end in {LIMIT} s"
                failures.append(f"start {start}: {ended}; {output[-500:]!r}")
                if len(failures) == 3:
                    break  # enough to show the fault, without waiting out many more
            else:
                os.remove(log_path)
        print(f"{start + 1} starts, the slowest {slowest:.2f} s from start to end", file=sys.stderr)
        self.assertEqual(failures, [], f"{len(failures)} of {start + 1} starts failed")


if __name__ == "__main__":
    at = sys.argv.index("--qt-plugins")
    plugins = os.path.abspath(sys.argv[at + 1])
    del sys.argv[at:at + 2]
    if not os.path.isdir(os.path.join(plugins, "generic")):
        sys.exit(f"no Qt plugin folder {plugins}/generic")
    require_wayland()
    harness.run(extra_tools=["weston"], session_type=Wayland_Session)
