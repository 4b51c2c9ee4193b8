// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#pragma once
// The window's system colours are those of a light desktop, whatever palette the desktop
// has. The layout was drawn against a light palette: window text on the fixed grey of the
// output boxes, the frames' dark grey on the window's dark green, the option marks on it.
// A dark or high-contrast desktop palette would turn those unreadable (near-white text on
// #C0C0C0, dark marks on #004040), so none of it follows the desktop.

class QPalette;
class QWidget;

// Every role of every colour group as Qt's Fusion style paints a light desktop.
const QPalette& light_desktop_palette();

// Gives the widget and all it holds the light palette, every role set, so a change of the
// desktop's palette reaches none of it.
void use_light_desktop_palette(QWidget* widget);
