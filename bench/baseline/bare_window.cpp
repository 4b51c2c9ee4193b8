// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
// The toolkit's floor: an empty top-level window of the same size as the program's, with
// nothing in it. Start-up time and memory of the program are read against this.

#include <QApplication>
#include <QWidget>

using namespace Qt::StringLiterals;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(u"bare-window"_s);
    window.setFixedSize(441, 407);
    window.show();
    return QApplication::exec();
}
