// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#pragma once
// The texts the window shows and the room each control has for them.

#include <QImage>
#include <QRect>
#include <QString>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>

class QWidget;

// Where a label's or a button's caption is drawn inside it.
QRect caption_room(const QWidget* widget);

// The caption of a label or button; empty for any other control.
QString caption_of(const QWidget* widget);

// Every distinct text of each output box, by box name, over all states the window can reach.
std::map<std::string, std::set<std::string>> all_output_texts(std::string_view separator);

// First and last column of a box's picture that carry text (clearly darker than the box's
// grey); -1 for both when there is none.
std::pair<int, int> ink_columns(const QImage& picture);
