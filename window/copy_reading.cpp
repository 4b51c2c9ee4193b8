// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#include "copy_reading.h"

#include "window_command.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>

QAction* make_copy_reading(QWidget& window, std::function<QString()> line) {
    // Nothing in the window takes Ctrl+C for itself but an output box with text selected, so
    // the window's command has it everywhere else. The menu shows no key beside it.
    QAction* action =
        make_window_command(window, QStringLiteral("Копировать всё"), QKeySequence::Copy, false,
                            From_Menu::at_once, [line = std::move(line)] {
                                if (const QString text = line(); !text.isEmpty()) {
                                    QApplication::clipboard()->setText(text);
                                }
                            });
    action->setObjectName(QStringLiteral("Copy_All"));
    return action;
}
