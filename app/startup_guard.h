// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#pragma once
// Turns a failure to reach the window system into one clear line on stderr (on Windows in a
// message box too) and exit status 1, instead of Qt's abort.

class QString;

namespace startup_guard {

// False, after printing why, when no display can possibly be reached.
bool display_configured();

// False, after printing why, when QT_SCALE_FACTOR is set to anything but a finite positive
// number: Qt 6.4 takes a negative factor and crashes, takes 0 and fails to paint, and
// silently ignores a text that is no number.
bool scale_factor_usable();

// Between these two calls a fatal Qt message ends the program cleanly.
void begin();
void end();

// Ends the program with one line naming why no window can be opened, and status 1;
// anything held back since begin() is dropped.
[[noreturn]] void fail(const QString& problem);

} // namespace startup_guard
