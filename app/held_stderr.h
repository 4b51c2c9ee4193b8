#pragma once
// Holds back what is written to stderr while the window system is being reached: libraries
// below Qt (libX11, for one) write their complaints straight to it, and the start-up guard
// decides afterwards whether they are shown.

#include <QByteArray>

namespace held_stderr {

// Sends stderr to a place of its own; where the system has none, complaints simply go out
// as they come.
void hold();

// What was written since hold(), with stderr put back; empty when nothing was held.
QByteArray release();

} // namespace held_stderr
