// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
// Entry of the window tests under Windows' own fonts: the windows platform under wine, with
// the faces the program picks on Windows, then every GoogleTest case.

#include "accessibility.h"
#include "fonts.h"
#include "platform.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // Windows' own font database, whatever platform the caller's environment names.
    qputenv("QT_QPA_PLATFORM", "windows");
    QApplication app(argc, argv);
    install_fonts(system_layout_faces());
    install_window_accessibility();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
