// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#pragma once
// The program's top-level window. It holds the form, the main window's controls, on every
// platform, so the form is never a window of its own. Where the desktop draws the title
// bar (X, and the Wayland compositors that offer server-side decorations: KWin, the
// wlroots ones) that is all it does. On a Wayland compositor that leaves title bars to the
// programs (mutter, weston) it draws its own above the form, with a thin edge round both.

class QWidget;

// What the window does when the desktop answers each refusal of a fullscreen or maximised
// state with the same state at once. On X the program can always set its state back, so it
// refuses for ever; a Wayland compositor may insist (a kiosk shell makes every window
// fullscreen), and trading messages with it for ever would be worse than giving in.
enum class Insisting_Desktop { refused, gets_its_way };

// Shows the form, any widget, inside the top-level window, with the program's own title bar
// or not. A press on that bar reaches the form as a QEvent::NonClientAreaMouseButtonPress.
// Unloading the form (its Exit button) closes the window; closing the window ends both.
// Returns the window, which deletes itself, the form with it, once closed.
QWidget* show_in_top_window(QWidget* form, bool own_title_bar,
                            Insisting_Desktop insisting = Insisting_Desktop::gets_its_way);
