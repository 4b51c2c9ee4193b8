// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#pragma once
// Turns one row of the window's control table into a Qt widget.

struct Control_Row;
class QWidget;

// Background and font of the window itself.
void style_window(QWidget* window);

// Creates the control of the row as a child of container, in its initial state.
QWidget* make_control(const Control_Row& row, QWidget* container);
