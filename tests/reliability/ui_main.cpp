// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
// Entry of the in-process reliability tests: one QApplication with the program's font
// and accessibility set-up, then every GoogleTest case. The platform and the locale come from the
// test's environment, so that each hostile setting can be given to its own process.

#include "accessibility.h"
#include "fonts.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    install_fonts();
    install_window_accessibility();
    return RUN_ALL_TESTS();
}
