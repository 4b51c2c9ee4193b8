// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#pragma once
// Process-wide set-up before the application starts: the program never uses the title bars
// that Qt's Wayland plugin draws for a window (they always carry a maximise button, whatever
// the window's flags say), so the plugin need not load the graphics driver to find out
// whether it could draw them.

void leave_out_qt_title_bars();
