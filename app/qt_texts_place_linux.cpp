// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#include "qt_texts_place.h"

QString qt_texts_directory() {
    return {};
}
