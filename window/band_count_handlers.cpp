// The band-count options: the window shows the swatch columns, bars and headers the count
// uses. Only visibility changes; selections and bar colours are kept for later.

#include "main_window.h"

void Main_Window::L3_En_Click() {
    show_selected_state();
    Tabl();
}

// With inductance selected, column 4 offers only gold and silver.
void Main_Window::L4_En_Click() {
    show_selected_state();
    Tabl();
}

void Main_Window::L5_En_Click() {
    show_selected_state();
    Tabl();
}
