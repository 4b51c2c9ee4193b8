// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#include "fixed_palette.h"

#include <QPalette>
#include <QWidget>

namespace {

struct Role_Colours {
    QPalette::ColorRole role;
    QRgb normal;   // active and inactive window
    QRgb disabled; // disabled controls
};

// The palette Qt 6.4 gives a desktop without a colour scheme of its own (a bare X server,
// weston): the light one of the Fusion style the window is drawn in. Alpha in the top byte.
constexpr Role_Colours light_desktop[] = {
    {QPalette::WindowText, 0xFF000000, 0xFFBEBEBE},
    {QPalette::Button, 0xFFEFEFEF, 0xFFEFEFEF},
    {QPalette::Light, 0xFFFFFFFF, 0xFFFFFFFF},
    {QPalette::Midlight, 0xFFCACACA, 0xFFCACACA},
    {QPalette::Dark, 0xFF9F9F9F, 0xFFBEBEBE},
    {QPalette::Mid, 0xFFB8B8B8, 0xFFB8B8B8},
    {QPalette::Text, 0xFF000000, 0xFFBEBEBE},
    {QPalette::BrightText, 0xFFFFFFFF, 0xFFFFFFFF},
    {QPalette::ButtonText, 0xFF000000, 0xFFBEBEBE},
    {QPalette::Base, 0xFFFFFFFF, 0xFFEFEFEF},
    {QPalette::Window, 0xFFEFEFEF, 0xFFEFEFEF},
    {QPalette::Shadow, 0xFF767676, 0xFFB1B1B1},
    {QPalette::Highlight, 0xFF308CC6, 0xFF919191},
    {QPalette::HighlightedText, 0xFFFFFFFF, 0xFFFFFFFF},
    {QPalette::Link, 0xFF0000FF, 0xFF0000FF},
    {QPalette::LinkVisited, 0xFFFF00FF, 0xFFFF00FF},
    {QPalette::AlternateBase, 0xFFF7F7F7, 0xFFF7F7F7},
    {QPalette::ToolTipBase, 0xFFFFFFDC, 0xFFFFFFDC},
    {QPalette::ToolTipText, 0xFF000000, 0xFF000000},
    {QPalette::PlaceholderText, 0x80000000, 0x80000000},
};

QPalette make_light_desktop_palette() {
    QPalette palette;
    for (const Role_Colours& row : light_desktop) {
        const QColor normal = QColor::fromRgba(row.normal);
        palette.setColor(QPalette::Active, row.role, normal);
        palette.setColor(QPalette::Inactive, row.role, normal);
        palette.setColor(QPalette::Disabled, row.role, QColor::fromRgba(row.disabled));
    }
    return palette;
}

} // namespace

const QPalette& light_desktop_palette() {
    static const QPalette palette = make_light_desktop_palette();
    return palette;
}

void use_light_desktop_palette(QWidget* widget) {
    widget->setPalette(light_desktop_palette());
}
