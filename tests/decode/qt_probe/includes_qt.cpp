// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
// Compiled only by the test that proves the decoder core has no Qt on its include path.
#include <QString>

QString probe() {
    return {};
}
