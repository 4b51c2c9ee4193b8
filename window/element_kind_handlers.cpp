// The element-kind options. The voltage field belongs to capacitors; inductors have three
// or four bands, the fourth gold or silver.

#include "click_label.h"
#include "main_window.h"
#include "toolkit.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

void Main_Window::show_column_4_for_resistance_or_capacitance() {
    if (!toolkit::value(L3_En)) {
        show_swatches(4, 0, silver, true);
    }
    toolkit::show(L5_En, true);
}

void Main_Window::Op_R_Click() {
    toolkit::show(Result4, false);
    toolkit::show(Result4_Txt, false);
    show_column_4_for_resistance_or_capacitance();
    Tabl();
}

void Main_Window::Op_C_Click() {
    toolkit::show(Result4, true);
    toolkit::show(Result4_Txt, true);
    show_column_4_for_resistance_or_capacitance();
    Tabl();
}

void Main_Window::Op_G_Click() {
    toolkit::show(Result4, false);
    toolkit::show(Result4_Txt, false);
    // Runs L4_En_Click first when four bands were not selected yet.
    toolkit::select(L4_En);
    toolkit::show(Lab_4, true);
    toolkit::show(bar(5), false);
    show_swatches(5, 0, silver, false);
    toolkit::show(L5_En, false);
    show_swatches(4, 0, 9, false);
    // The same as clicking the gold swatch of column 4.
    Swatch_Click(4, gold);
}
