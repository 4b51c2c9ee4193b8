// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#pragma once
// «Копировать всё»: the whole reading on the clipboard as one line, "4,7 кОм ± 5 %". The
// window that shows the reading owns the action and hands it to the context menus of its
// output boxes; Ctrl+C anywhere in the window triggers it while no text is selected (an
// output box with a selection copies that, as usual).

#include <QString>
#include <functional>

class QAction;
class QWidget;

// line: the line to copy, made from the window's reading when asked; empty while the
// reading has no value, and then the clipboard keeps what it had. The window disables the
// action while there is nothing to copy.
QAction* make_copy_reading(QWidget& window, std::function<QString()> line);
