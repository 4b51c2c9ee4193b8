// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#pragma once
// A rectangle's outline on its own edge, one pixel of the layout wide, as the focus ring and
// the drawn shapes paint it: at a larger scale it widens with the frames and panels around
// it instead of staying a hairline.

#include <QColor>

class QPainter;
class QRect;

void outline(QPainter& painter, const QRect& rect, const QColor& colour);
