// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
// The floor of any window that shows text: the program's window size with a single label in
// the output boxes' font, showing one of their start texts.

#include "fonts.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

using namespace Qt::StringLiterals;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    install_fonts();
    QWidget window;
    window.setWindowTitle(u"one-label"_s);
    window.setFixedSize(441, 407);
    QLabel label(u"999000 МОм"_s, &window);
    label.setGeometry(16, 221, 161, 19);
    label.setFont(font_for(Font_Role::output));
    window.show();
    return QApplication::exec();
}
