#pragma once
// Turns a failure to reach the window system into one clear line on stderr and exit
// status 1, instead of Qt's abort.

namespace startup_guard {

// False, after printing why, when no display can possibly be reached.
bool display_configured();

// Between these two calls a fatal Qt message ends the program cleanly.
void begin();
void end();

} // namespace startup_guard
