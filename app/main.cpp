// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
// Starts the toolkit with the main window and hands control to its event loop.

#include "accessibility.h"
#include "fonts.h"
#include "hide_on_close.h"
#include "main_window.h"
#include "platform.h"
#include "program_icon.h"
#include "qt_texts_place.h"
#include "qt_title_bars.h"
#include "qt_translations.h"
#include "startup_guard.h"
#include "top_window.h"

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

    QApplication::setApplicationName(QStringLiteral("colour-bands"));
    // Lets the desktop match the window to its menu entry and icon (the Wayland app id).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.colourbands.ColourBands"));
    QApplication::setWindowIcon(program_icon());
    // Process-wide set-up, before any window exists: the fonts every control lays out its
    // text in, Qt's own texts in Russian, and what screen readers are told of the controls.
    install_fonts(system_layout_faces());
    install_qt_translations(qt_texts_directory());
    install_window_accessibility();

    const bool wayland = on_wayland();
    // On Wayland windows and menus are hidden, not closed (hide_on_close.h).
    set_hiding_instead_of_closing(wayland);

    // Only a Wayland compositor can force a state on the window.
    QWidget* window =
        show_in_top_window(new Main_Window, title_bar_is_ours(),
                           wayland ? Insisting_Desktop::gets_its_way : Insisting_Desktop::refused);
    keep_out_of_resizing_states_on_x(window);
    // On Wayland the window is hidden, not closed, and the event loop told to end: the
    // program ends at once after it (below), so nothing is gained by taking the window down,
    // and taking it down can free memory one of Qt's threads is still using.
    hide_instead_of_closing(window, [] { QCoreApplication::exit(0); });
    const int status = QApplication::exec();
    // Taking the toolkit down (as main returns) can hang on Wayland.
    end_at_once_on_wayland(status);
    return status;
}
