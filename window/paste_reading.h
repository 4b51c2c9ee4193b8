#pragma once
// A written reading into the window: Ctrl+V anywhere pastes the clipboard's text, «Вставить»
// in the output boxes' context menu does the same, and Ctrl+F or «Подобрать по номиналу…»
// opens a line to type one (value_entry.h). A reading the bands can show is taken as clicks
// on the kind, the band count and each swatch that changes, through the controls' own click;
// one they cannot show changes nothing, and its reason shows for a few seconds under the
// full-value box and reaches screen readers as a notification.

#include "reading.h"

#include <QString>

class Main_Window;
class QMenu;
class QWidget;

// Ctrl+V and Ctrl+F in the window, and «Вставить» and «Подобрать по номиналу…» handed to
// its output boxes' context menus.
void install_paste_reading(Main_Window& window);

// The text as a reading: true when the window took it; else it shows why not.
bool take_reading_text(Main_Window& window, const QString& text);

// What the clipboard holds, as Ctrl+V pastes it.
bool paste_clipboard(Main_Window& window);

// Opens the line for typing a reading over the window.
void open_value_entry(Main_Window& window);

// Shows the reason under the full-value box for a few seconds and tells screen readers.
void show_reading_notice(Main_Window& window, const QString& reason);
