// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#pragma once
// Qt's own texts (such as the output boxes' context menu, and the names of the controls'
// actions a screen reader reads out) in Russian, like the rest of the window, whatever the
// user's locale.

#include <QString>

// Loads Qt's Russian translations from the directory, by default Qt's own translations
// directory. When they are not there the texts stay English, without a message; returns
// whether they were loaded. Call once at start-up, after the application object exists.
bool install_qt_translations(const QString& directory = {});
