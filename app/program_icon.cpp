// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#include "program_icon.h"

#include <QPixmap>

namespace {
// The XPM sources are C arrays of strings.
#include "icon/icon-16.xpm"
#include "icon/icon-32.xpm"
} // namespace

QIcon program_icon() {
    QIcon icon;
    icon.addPixmap(QPixmap(icon_32));
    icon.addPixmap(QPixmap(icon_16));
    return icon;
}
