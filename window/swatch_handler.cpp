// Clicking a colour swatch: the band's bar takes the swatch's colour, the band takes the
// swatch's colour index, and every output is recomputed.

#include "form_layout.h"
#include "main_window.h"
#include "swatch.h"
#include "toolkit.h"

#include <QLabel>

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
