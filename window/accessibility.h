// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#pragma once
// What screen readers see of the window: Qt's own accessible tree of its widgets, in their
// reading order, with replacements only where Qt 6.4 describes a control wrongly.

// Call once, after the application object exists and before any window is built.
void install_window_accessibility();
