#include "x_window_states.h"

// Windows has no X window manager; the window's fixed size and missing maximise button
// keep it as it is.
void keep_out_of_resizing_states_on_x(QWidget*) {}
