// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#pragma once
// What a written reading, pasted or typed, is handed by the window it goes into: the reading
// shown, the one way in for choices, the box a reason shows under and the room the typed
// line takes. The window makes it; the paste and the typed line know neither the window's
// class nor its controls' names.

#include "choice.h"

#include <QMetaObject>
#include <functional>
#include <vector>

class QObject;
class QWidget;

struct Reading_Input {
    QWidget* window = nullptr;        // holds the notice and the typed line
    std::function<Reading()> reading; // the reading shown now
    // Takes the choices in turn and shows the reading they lead to, once.
    std::function<void(const std::vector<Choice>&)> choose;
    // Calls the slot, in the receiver's lifetime, after every choice the window renders,
    // whichever way it came in.
    std::function<QMetaObject::Connection(QObject* receiver, std::function<void()> slot)>
        on_reading_changed;
    QWidget* reason_under = nullptr; // the full-value box
    QWidget* entry_room = nullptr;   // the typed line lies inside it: the outline of the picture
};
