// Starts the toolkit with the main window and hands control to its event loop.

#include "accessibility.h"
#include "compositor_title_bars.h"
#include "fonts.h"
#include "hide_on_close.h"
#include "main_window.h"
#include "paint_check.h"
#include "program_icon.h"
#include "qt_title_bars.h"
#include "qt_translations.h"
#include "startup_guard.h"
#include "top_window.h"
#include "wayland_exit.h"
#include "x_window_states.h"

#include <QApplication>

int main(int argc, char** argv) {
    if (!startup_guard::display_configured() || !startup_guard::scale_factor_usable()) {
        return 1;
    }
    leave_out_qt_title_bars();
    startup_guard::begin();
    QApplication app(argc, argv);
    if (const QString problem = paint_problem(); !problem.isEmpty()) {
        startup_guard::fail(problem);
    }
    startup_guard::end();

    QApplication::setApplicationName("colour-bands");
    // Lets the desktop match the window to its menu entry and icon (the Wayland app id).
    QGuiApplication::setDesktopFileName("org.colourbands.ColourBands");
    QApplication::setWindowIcon(program_icon());
    // Process-wide set-up, before any window exists: the fonts every control lays out its
    // text in, Qt's own texts in Russian, and what screen readers are told of the controls.
    install_fonts();
    install_qt_translations();
    install_window_accessibility();

    // Only a Wayland compositor can force a state on the window.
    const bool on_wayland = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    QWidget* window = show_in_top_window(new Main_Window, title_bar_is_ours(),
                                         on_wayland ? Insisting_Desktop::gets_its_way
                                                    : Insisting_Desktop::refused);
    keep_out_of_resizing_states_on_x(window);
    // On Wayland the window is hidden, not closed, and the event loop told to end: the
    // program ends at once after it (below), so nothing is gained by taking the window down,
    // and taking it down can free memory one of Qt's threads is still using.
    hide_instead_of_closing_on_wayland(window, [] { QCoreApplication::exit(0); });
    const int status = QApplication::exec();
    // Taking the toolkit down (as main returns) can hang on Wayland.
    end_at_once_on_wayland(status);
    return status;
}
