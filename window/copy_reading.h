#pragma once
// The whole reading on the clipboard as one line, "4,7 кОм ± 5 %": Ctrl+C anywhere in the
// window copies it while no text is selected (with a selection in a box, Ctrl+C copies the
// selection as usual), and every output box's context menu offers it as «Копировать всё».

#include <QString>

class Main_Window;
class QMenu;
class QWidget;

void install_copy_reading(Main_Window& window);

// The line built from the texts the window shows now.
QString reading_line(const Main_Window& window);

// Adds «Копировать всё» to the context menu of a box of the main window.
void add_copy_all(QMenu& menu, const QWidget& box);
