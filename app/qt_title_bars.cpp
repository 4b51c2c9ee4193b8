// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#include "qt_title_bars.h"

#include <QByteArray>
#include <QtGlobal>

void leave_out_qt_title_bars() {
    qputenv("QT_WAYLAND_DISABLE_WINDOWDECORATION", "1");
}
