// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#include "qt_texts_place.h"

// The resource is built into the program file by app/CMakeLists.txt.
QString qt_texts_directory() {
    return QStringLiteral(":/qt-translations");
}
