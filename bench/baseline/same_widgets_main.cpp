// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
// The same-widgets floor as a program of its own, for the start-up benchmark.

#include "fonts.h"
#include "qt_translations.h"
#include "same_widgets.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The same process-wide set-up as the program's, so that only the window differs.
    install_fonts();
    install_qt_translations();
    Same_Widgets_Window window;
    window.show();
    return QApplication::exec();
}
