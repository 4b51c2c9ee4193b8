// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#pragma once
// Where the program reads Qt's own texts in Russian from.

#include <QString>

// On Windows, the program file itself (a Qt resource): a loose file beside the program can
// go missing or be left behind when the folder is copied. Elsewhere empty: Qt's own
// translations directory, which the distribution's package fills.
QString qt_texts_directory();
