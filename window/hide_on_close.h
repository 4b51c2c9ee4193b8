// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#pragma once
// Closing a window without taking its native window down, where the program is told to (on
// Wayland, by main).
//
// Qt 6.4 closes a window by destroying its native window there and then (QWindow::close,
// which QWidget::close and a menu's own closing go through, and the compositor's close).
// Its Wayland plugin runs a window's frame callbacks in one of its event threads, holding a
// lock and waking a wait condition that belong to that native window, and destroying the
// window takes neither into account: that thread, kept off the processor in the middle of a
// callback (its post to the main thread wakes the main thread, which then runs first on a
// loaded machine), comes back to a freed lock and wait condition -- Qt prints "QMutex:
// destroying locked mutex" and a failed wakeAll, memory used after it was freed. Hiding
// keeps the native window (only its surface goes), so the thread finishes on live memory.

#include <functional>

class QWidget;

// Whether closes are turned into hides: false until the program says so, before it makes
// any window.
void set_hiding_instead_of_closing(bool hiding);
bool hiding_instead_of_closing();

// Where closes are turned into hides, a close of `widget` (it must be one that always
// accepts it, as menus and the top-level window do) hides it instead, then runs `after`.
// Elsewhere it closes as usual.
void hide_instead_of_closing(QWidget* widget, std::function<void()> after = {});
