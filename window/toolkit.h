// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#pragma once
// The few window operations the handlers use. Everything the program does to its controls
// after they are built goes through here, so the handlers read like the behaviour they
// implement and never touch Qt details.

#include "number_symbols.h"

#include <QRgb>
#include <string>
#include <string_view>

class QWidget;
class QLabel;
class Output_Box;
class QRadioButton;

namespace toolkit {

// A hidden control is not drawn and takes no clicks; its colour, text and value are kept.
void show(QWidget* control, bool visible);

QRgb back_colour(const QWidget* label);
void set_back_colour(QWidget* label, QRgb colour);

// Output boxes are read-only; this is the only way their text changes. Text is UTF-8.
void set_text(Output_Box* box, std::string_view text);

bool value(const QRadioButton* option);

// Selects the option and deselects the others of its group. When it was not selected
// before, its group tells of the choice before this returns.
void select(QRadioButton* option);

// The decimal separator of the regional settings, which every number is written with.
std::string decimal_separator();
// The same with the grouping symbol, for reading a written value.
Number_Symbols number_symbols();

// Closes the window; it is the only one, so the program ends.
void unload(QWidget* window);

} // namespace toolkit
