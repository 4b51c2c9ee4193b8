// The same-widgets floor as a program of its own, for the start-up benchmark.

#include "fonts.h"
#include "same_widgets.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    install_fonts();
    Same_Widgets_Window window;
    window.show();
    return QApplication::exec();
}
