#include "platform.h"

// ---- Who draws the title bars -----------------------------------------------------------

// Windows always draws the frame and title bar of a top-level window itself.

bool compositor_draws_title_bars() {
    return true;
}

bool title_bar_is_ours() {
    return false;
}

// ---- The desktop ------------------------------------------------------------------------

// Every Windows session the program can start in has a desktop: Qt's windows plugin needs no
// display named in the environment.
bool desktop_always_present() {
    return true;
}

// ---- Complaints written to stderr -------------------------------------------------------

// A Windows program without a console has no stderr of its own, and the libraries below Qt
// report through return values, not by writing to it: there is nothing to hold back.

namespace held_stderr {

void hold() {}

QByteArray release() {
    return {};
}

} // namespace held_stderr

// ---- Whether the display can be painted on ----------------------------------------------

// Every Windows desktop Qt 6 runs on is true-colour: the check for a screen Qt cannot paint
// on is for X.

QString paint_problem() {
    return {};
}

// ---- The end ----------------------------------------------------------------------------

// Windows has no Wayland: Qt is taken down as usual.
void end_at_once_on_wayland(int) {}

// ---- What the rest of the program is told -----------------------------------------------

bool on_wayland() {
    return false;
}

// Windows has the faces the layout was drawn for: there they come before any stand-in.
QStringList layout_faces_first() {
    return {QStringLiteral("MS Sans Serif"), QStringLiteral("Arial")};
}
