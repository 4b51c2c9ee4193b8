// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#pragma once
// How well one colour stands out against another, by WCAG's contrast ratio of relative
// luminances: 1 for the same colour, 21 for black on white.

#include <QRgb>

double contrast(QRgb a, QRgb b);
