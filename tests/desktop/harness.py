# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Colour Bands developers
"""Runs one desktop test script: its unittest cases share one Desktop_Session, which is
closed, with everything started in it, however the cases end."""

import argparse
import signal
import sys
import unittest

from x_session import Desktop_Session, require_tools

args = None
session = None


class Stopped(KeyboardInterrupt):
    """Ends the whole script at once (unittest lets only KeyboardInterrupt through), with
    the session's clean-up."""


def _stop_on(reason):
    def handler(*_):
        raise Stopped(reason)
    return handler


def run(extra_tools=(), time_limit=420, session_type=Desktop_Session):
    """Parses --program and the like, checks the tools, opens the session, runs the
    cases of __main__ and exits with 0 when all passed, 77 when the script cannot run.
    session_type is the kind of desktop they share (an X one unless told)."""
    global args, session
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", help="the built colour-bands executable")
    parser.add_argument("--build-dir", help="the build tree, for install and packaging")
    parser.add_argument("--source-dir", help="the source tree")
    args, rest = parser.parse_known_args()
    require_tools(extra_tools)
    # Ends the script, with its clean-up, before ctest would have to kill it.
    signal.signal(signal.SIGALRM, _stop_on(f"out of time after {time_limit} s"))
    signal.signal(signal.SIGTERM, _stop_on("terminated"))
    signal.alarm(time_limit)
    try:
        with session_type() as opened:
            session = opened
            program = unittest.main(module="__main__", argv=[sys.argv[0], *rest],
                                    exit=False, verbosity=2)
            opened.keep_files = not program.result.wasSuccessful()
    except Stopped as stop:
        print(f"\nstopped: {stop}", file=sys.stderr)
        sys.exit(1)
    sys.exit(0 if program.result.wasSuccessful() else 1)
