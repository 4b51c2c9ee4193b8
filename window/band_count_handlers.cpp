// The band-count options: show the swatch columns, bars and headers the count uses and hide
// the rest. Only visibility changes; selections and bar colours are kept for later.

#include "click_label.h"
#include "main_window.h"
#include "toolkit.h"

#include <QLabel>
#include <QRadioButton>

void Main_Window::show_swatches(int band, int first, int last, bool visible) {
    for (int index = first; index <= last; ++index) {
        toolkit::show(swatch_at(band, index), visible);
    }
}

// Three and five bands set the same controls, each the other way round.
void Main_Window::show_bands_4_and_5(bool visible) {
    toolkit::show(swatch_at(3, gold), !visible);
    toolkit::show(swatch_at(3, silver), !visible);
    toolkit::show(Lab_5, visible);
    toolkit::show(Lab_4, visible);
    toolkit::show(bar(5), visible);
    show_swatches(5, 0, silver, visible);
    toolkit::show(bar(4), visible);
    show_swatches(4, 0, silver, visible);
}

void Main_Window::L3_En_Click() {
    show_bands_4_and_5(false);
    Tabl();
}

void Main_Window::L4_En_Click() {
    toolkit::show(swatch_at(3, gold), true);
    toolkit::show(swatch_at(3, silver), true);
    toolkit::show(Lab_5, false);
    toolkit::show(Lab_4, true);
    if (!toolkit::value(Op_G)) {
        toolkit::show(bar(5), false);
        show_swatches(5, 0, silver, false);
        toolkit::show(bar(4), true);
        show_swatches(4, 0, silver, true);
    } else {
        // Inductors take only gold or silver as the fourth band.
        toolkit::show(bar(4), true);
        show_swatches(4, 0, 9, false);
        show_swatches(4, gold, silver, true);
    }
    Tabl();
}

void Main_Window::L5_En_Click() {
    show_bands_4_and_5(true);
    Tabl();
}
