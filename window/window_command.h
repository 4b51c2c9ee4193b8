// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#pragma once
// A command of the window with its key (Ctrl+C, Ctrl+V, Ctrl+F): one QAction that carries
// its shortcut for the whole window and that the window hands to its output boxes' context
// menus. Editable lines and a box with text selected take the key for themselves, as Qt's
// shortcut override gives it to them; a disabled command ignores its key.

#include <QKeySequence>
#include <QString>
#include <functional>

class QAction;
class QWidget;

enum class From_Menu {
    at_once,        // chosen in a menu, it runs at once, as from its key
    after_the_menu, // chosen in a menu, it runs once the menu has closed and given the
                    // focus back, as anything it opens or moves the focus to needs
};

// key_in_menu: whether a menu shows the key beside the caption.
QAction* make_window_command(QWidget& window, const QString& caption, QKeySequence::StandardKey key,
                             bool key_in_menu, From_Menu from_menu, std::function<void()> run);
