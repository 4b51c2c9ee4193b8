// The element-kind options. The voltage field belongs to capacitors; inductors have three
// or four bands, the fourth gold or silver. A change of kind keeps the band count, except
// that inductance selects four bands.

#include "main_window.h"
#include "toolkit.h"

void Main_Window::Op_R_Click() {
    show_selected_state();
    Tabl();
}

void Main_Window::Op_C_Click() {
    show_selected_state();
    Tabl();
}

void Main_Window::Op_G_Click() {
    // Runs L4_En_Click first when four bands were not selected yet.
    toolkit::select(L4_En);
    show_selected_state();
    // Band 4 becomes gold: the same as clicking the gold swatch of column 4.
    Swatch_Click(4, gold);
}
