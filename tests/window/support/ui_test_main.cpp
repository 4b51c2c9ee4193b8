// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
// Entry of the in-process window tests: one QApplication on Qt's offscreen platform, with
// the same font and accessibility set-up as the program, then every GoogleTest case.

#include "accessibility.h"
#include "fonts.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // No display is needed; a developer may still pick another platform explicitly.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The window takes its decimal separator from the system locale, which Qt reads from
    // these variables. Unless told otherwise, test in the locale the texts are written for.
    if (qEnvironmentVariableIsEmpty("LC_ALL")) {
        qputenv("LC_ALL", "ru_RU.UTF-8");
    }
    QApplication app(argc, argv);
    install_fonts();
    install_window_accessibility();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
