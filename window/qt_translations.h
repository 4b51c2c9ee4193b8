#pragma once
// Qt's own texts (such as the output boxes' context menu, and the names of the controls'
// actions a screen reader reads out) in Russian, like the rest of the window, whatever the
// user's locale.

#include <QString>

// Loads Qt's Russian translations from the directory, by default Qt's own translations
// directory. When they are not there the texts stay English, without a message; returns
// whether they were loaded.
bool install_qt_translations(const QString& directory = {});

// Loads them from Qt's directory the first time they are needed: now when a screen reader
// is already in use, else when one starts or when an output box's context menu first opens.
// Most sessions never need them, and they would take more memory than the window's code.
void install_qt_translations_when_needed();

// The first call loads them (from Qt's directory); later calls do nothing.
void install_qt_translations_once();
