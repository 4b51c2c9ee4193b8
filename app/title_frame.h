#pragma once
// The main window's title bar on Wayland. There the window system leaves the title bar to
// the program, and the one Qt draws for it always carries a maximise button, whatever the
// window's flags say. So on Wayland the main window is shown inside a frame that draws its
// own: the icon, the title, a minimise and a close button, and no maximise button.

class QWidget;

// Before the application starts: since Qt's own title bars are never used, its Wayland
// plugin need not load the graphics driver just to ask whether it could draw them.
void leave_out_qt_title_bars();

// Shows the main window: as it is where the window system draws the title bar, inside the
// frame on Wayland. Closing either ends both.
void show_main_window(QWidget* window);
