// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#pragma once
// A written reading into the window: Ctrl+V anywhere pastes the clipboard's text, «Вставить»
// in the output boxes' context menu does the same, and Ctrl+F or «Подобрать по номиналу…»
// opens a line to type one (value_entry.h). A reading the bands can show is taken as the
// choices that lead to it (the kind, the band count, each colour that changes), handed to
// the window's one way in; one they cannot show changes nothing, and its reason shows for a
// few seconds under the full-value box and reaches screen readers as a notification.

#include "parse_reading.h"
#include "reading_input.h"

#include <QList>
#include <QString>

class QAction;

// Ctrl+V and Ctrl+F in the window, as its commands (window_command.h); returns «Вставить» and
// «Подобрать по номиналу…» for the window to hand to its output boxes' context menus.
QList<QAction*> install_paste_reading(const Reading_Input& input);

// The text read against the reading the window shows.
Parsed_Reading read_reading_text(const Reading_Input& input, const QString& text);

// A reading read: true when the window took it (the choices that lead to it, shown once);
// else it shows why not.
bool take_parsed_reading(const Reading_Input& input, const Parsed_Reading& parsed);

// The text as a reading: true when the window took it; else it shows why not.
bool take_reading_text(const Reading_Input& input, const QString& text);

// What the clipboard holds, as Ctrl+V pastes it.
bool paste_clipboard(const Reading_Input& input);

// Opens the line for typing a reading over the window.
void open_value_entry(const Reading_Input& input);

// Shows the reason under the full-value box for a few seconds and tells screen readers.
void show_reading_notice(const Reading_Input& input, const QString& reason);
