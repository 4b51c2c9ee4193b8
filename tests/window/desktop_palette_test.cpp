// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
// The window looks the same under any desktop palette: its system colours are those of a
// light desktop, which are the colours of a desktop without a colour scheme. A dark or
// high-contrast palette set on the application, as a desktop's platform theme sets it, changes no
// pixel of the window, whether it is made before or after the change.

#include "fixed_palette.h"
#include "main_window.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPalette>
#include <QTest>
#include <gtest/gtest.h>
#include <ostream>

using namespace Qt::StringLiterals;

namespace {

// Every role of every group in one colour pair, text over back: what a dark scheme
// (Breeze Dark's colours) or a high-contrast one makes of all of them.
QPalette desktop_palette(QRgb text, QRgb back, QRgb highlight) {
    QPalette palette;
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            palette.setColor(group, static_cast<QPalette::ColorRole>(role), QColor::fromRgb(back));
        }
        for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                                QPalette::HighlightedText, QPalette::Light, QPalette::BrightText,
                                QPalette::ToolTipText, QPalette::PlaceholderText}) {
            palette.setColor(group, role, QColor::fromRgb(text));
        }
        palette.setColor(group, QPalette::Highlight, QColor::fromRgb(highlight));
        palette.setColor(group, QPalette::Dark, QColor::fromRgb(text).darker(150));
    }
    return palette;
}

// The window as shown, with the kind option focused and a box's text selected, so the
// option's mark, the focus and the selection colours are in the picture.
QImage picture(Main_Window& window) {
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* box = qobject_cast<QLineEdit*>(window.control(u"R_Full"_s));
    box->setFocus(Qt::TabFocusReason);
    box->selectAll();
    return window.grab().toImage();
}

// On a desktop without a colour scheme of its own (Qt's offscreen platform here, a bare X
// server or weston for a user) the fixed colours are the desktop's: nothing changes there.
TEST(Light_Desktop_Palette, IsThePaletteOfADesktopWithoutAColourSchemeInEveryRoleAndGroup) {
    const QPalette desktop = QApplication::palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto r = static_cast<QPalette::ColorRole>(role);
            if (r == QPalette::NoRole) {
                continue;
            }
            EXPECT_EQ(light_desktop_palette().color(group, r).rgba(),
                      desktop.color(group, r).rgba())
                << "group " << group << ", role " << role;
        }
    }
}

struct Scheme {
    const char* name;
    QPalette palette;
    friend void PrintTo(const Scheme& scheme, std::ostream* out) { *out << scheme.name; }
};

class Desktop_Palette : public ::testing::TestWithParam<Scheme> {
protected:
    void TearDown() override { QApplication::setPalette(light_); }
    const QPalette light_ = QApplication::palette();
};

TEST_P(Desktop_Palette, ChangesNoPixelOfAWindowMadeBeforeOrAfterIt) {
    Main_Window light_window;
    const QImage light = picture(light_window);

    QApplication::setPalette(GetParam().palette);
    QApplication::processEvents();
    EXPECT_EQ(light_window.grab().toImage(), light) << "window made before the change";

    Main_Window later;
    EXPECT_EQ(picture(later), light) << "window made after the change";
}

INSTANTIATE_TEST_SUITE_P(
    Schemes, Desktop_Palette,
    ::testing::Values(Scheme{"dark", desktop_palette(0xEFF0F1, 0x31363B, 0x3DAEE9)},
                      Scheme{"high_contrast_black", desktop_palette(0xFFFFFF, 0x000000, 0xFFFF00)},
                      Scheme{"high_contrast_white", desktop_palette(0x000000, 0xFFFFFF, 0x0000FF)}),
    [](const auto& scheme) { return std::string(scheme.param.name); });

} // namespace
