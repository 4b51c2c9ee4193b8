// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
// The window's fonts as Windows' own font database gives them, in a wine prefix holding the
// bitmap "MS Sans Serif" that Windows has (wine's clone of sserife.fon) and a TrueType face
// under each name Windows gives its TrueType faces: each role at the size it was designed
// at, in a face that scales, whatever the bitmap face's sizes.

#include "fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {

TEST(Windows_Fonts, ThePrefixHasTheBitmapFaceTheLayoutNames) {
    // Without it the cases below would pass for want of the trap.
    ASSERT_EQ(QGuiApplication::platformName(), "windows");
    ASSERT_TRUE(QFontDatabase::families().contains("MS Sans Serif"));
    EXPECT_FALSE(QFontDatabase::isSmoothlyScalable("MS Sans Serif"));
    // Asked for at 11 px, it comes in its 13 px strike.
    QFont bitmap("MS Sans Serif");
    bitmap.setPixelSize(11);
    EXPECT_EQ(QFontInfo(bitmap).pixelSize(), 13);
}

struct Designed {
    Font_Role role;
    const char* name;
    const char* face;
    int pixel_size; // 8.25 pt and 9 pt at 96 dpi
    bool bold;
};

TEST(Windows_Fonts, EveryRoleIsDrawnAtItsDesignedSizeInWindowsTrueTypeFace) {
    const Designed designed[] = {
        {Font_Role::window, "window", "Microsoft Sans Serif", 11, false},
        {Font_Role::caption, "caption", "Microsoft Sans Serif", 11, true},
        {Font_Role::output, "output", "Arial", 12, true},
    };
    for (const Designed& want : designed) {
        const QFontInfo info(font_for(want.role));
        EXPECT_EQ(info.family().toStdString(), want.face) << want.name;
        EXPECT_EQ(info.pixelSize(), want.pixel_size) << want.name;
        EXPECT_EQ(info.bold(), want.bold) << want.name;
        EXPECT_TRUE(QFontDatabase::isSmoothlyScalable(info.family())) << want.name;
    }
    EXPECT_EQ(QFontInfo(QGuiApplication::font()).family().toStdString(), "Microsoft Sans Serif");
}

} // namespace
