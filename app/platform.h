// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#pragma once
// What differs between the systems the program runs on, asked in one place: this header,
// with one source per system (platform_linux.cpp, platform_windows.cpp) chosen by CMake. The
// rest of the program does not know which system it runs on; the window is told what it
// needs (main.cpp).

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

class QWidget;

// ---- The window system -------------------------------------------------------------------

// Whether the program talks to a Wayland compositor. Needs the application to exist.
bool on_wayland();

// Whether the system can have a desktop for the program at all, before Qt is asked: true
// where a window system is always there (Windows); false where it has to be named to the
// program (DISPLAY, WAYLAND_DISPLAY), and the start-up guard then checks the names.
bool desktop_always_present();

// Whether the window system gives the program pixels it can paint into. Some displays
// cannot take Qt's drawing at all (an 8-bit colour-mapped X screen is one): the window
// would stay black while every paint fails. Empty when the program can paint on the
// display; otherwise what stands in the way.
QString paint_problem();

// ---- The window's size ---------------------------------------------------------------

// On X (Qt's xcb platform), from now on: whenever the window manager gives the window a
// fullscreen or maximised state, in either direction or both, the window asks for it to be
// taken away again, every time. Elsewhere it does nothing.
//
// Qt alone cannot do this: it tells the window of fullscreen and of maximised in both
// directions, not of one direction alone, and loses track of the state where the window
// manager deletes _NET_WM_STATE instead of emptying it (fluxbox), so that the next
// request reaches the window as no change at all.
void keep_out_of_resizing_states_on_x(QWidget* window);

// ---- Who draws the title bar -------------------------------------------------------------

// True when the Wayland compositor the program talks to offers server-side decorations
// (zxdg_decoration_manager_v1), as KWin and the wlroots compositors do; false where every
// client draws its own (mutter, weston) or the compositor cannot be reached.
bool compositor_draws_title_bars();

// Whether this program draws its window's title bar: on Wayland, where the compositor
// offers no server-side decorations. Needs the application to exist.
bool title_bar_is_ours();

// ---- The fonts ---------------------------------------------------------------------------

// The system's own faces for the faces the window's layout names, best first, by that name
// (fonts.h's Layout_Faces). On Windows, the TrueType faces of Windows itself; elsewhere none:
// the window's stand-ins, metric-compatible faces found by name, are used.
QMap<QString, QStringList> system_layout_faces();

// ---- Telling a user why the program could not start --------------------------------------

// On Windows, where a window program has no console, a message box in Russian with the
// line, which the user closes before the program ends; elsewhere nothing: the line on
// stderr is seen where the program was started.
void show_start_failure(const char* program, const QString& line);

// Qt for Windows shows a message box of its own, in English, before its fatal message when
// no platform plugin starts. Between these two calls, on the calling thread, instead()
// is called as that box is about to be made; it must not return. Nothing elsewhere.
void catch_qt_failure_box(void (*instead)());
void stop_catching_qt_failure_box();

// ---- Complaints written to stderr --------------------------------------------------------

// Holds back what is written to stderr while the window system is being reached: libraries
// below Qt (libX11, for one) write their complaints straight to it, and the start-up guard
// decides afterwards whether they are shown.
namespace held_stderr {

// Sends stderr to a place of its own; where the system has none, complaints simply go out
// as they come.
void hold();

// What was written since hold(), with stderr put back; empty when nothing was held.
QByteArray release();

} // namespace held_stderr

// ---- The end -----------------------------------------------------------------------------

// How the program ends once its event loop has returned.
//
// On Wayland, taking Qt 6.4's platform down races with the two threads in which its
// Wayland plugin reads the compositor's messages: the first is told to stop and may leave
// while a read the main thread prepared for it is still counted by libwayland; the second,
// woken by a message, then waits in libwayland for that read for ever, and the main thread,
// in the display connection's destructor, for the second. Measured with the window closed
// right after its first frame: one start in a few hundred on a loaded machine hung so (and
// rarer still, libwayland aborted on a proxy released twice), one in five with those
// threads kept off the processor. The window is closed by then and the program has nothing
// to save (it writes no file), so on Wayland it ends at once, with the event loop's status,
// and leaves closing the connection to the kernel. Elsewhere Qt is taken down as usual.
//
// Call right after the event loop has returned `status`. Returns only where Qt is to be
// taken down as usual.
void end_at_once_on_wayland(int status);
