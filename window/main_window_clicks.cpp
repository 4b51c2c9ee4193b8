// Main_Window's click handlers, one per kind of control: the swatch routine behind all
// swatches, the band-count options, the element-kind options and Exit. Each changes the
// window by absolute settings and ends with Tabl, which recomputes every output.

#include "form_layout.h"
#include "main_window.h"
#include "swatch.h"
#include "toolkit.h"

#include <QLabel>

// A swatch: the band's bar takes the swatch's colour, the band takes its colour index.
void Main_Window::Swatch_Click(int band, Colour_Index index) {
    // The bar copies the swatch as it is shown; the index is the swatch's own constant.
    Swatch* chosen = swatch_at(band, index);
    toolkit::set_back_colour(bar(band), toolkit::back_colour(chosen));
    Band_Sel[static_cast<std::size_t>(band - 1)] = index;
    // Checked already when clicked; not when the inductance handler picks gold.
    chosen->setChecked(true);
    bar(band)->setAccessibleName(QString::fromStdString(band_bar_accessible_name(band, index)));
    Tabl();
}

// The band-count options show the swatch columns, bars and headers the count uses. Only
// visibility changes; selections and bar colours are kept for later.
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

// The element-kind options. The voltage field belongs to capacitors; inductors have three
// or four bands, the fourth gold or silver. A change of kind keeps the band count, except
// that inductance selects four bands.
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

void Main_Window::Exit_Btn_Click() {
    toolkit::unload(this);
}
