// Clicking a colour swatch: the band's bar takes the swatch's colour, the band takes the
// swatch's colour index, and every output is recomputed.

#include "accessibility.h"
#include "click_label.h"
#include "form_layout.h"
#include "main_window.h"
#include "toolkit.h"

#include <QLabel>

void Main_Window::Swatch_Click(int band, Colour_Index index) {
    // The bar copies the swatch as it is shown; the index is the swatch's own constant.
    toolkit::set_back_colour(bar(band), toolkit::back_colour(swatch_at(band, index)));
    Colour_Index& selection = Band_Sel[static_cast<std::size_t>(band - 1)];
    Click_Label* before = swatch_at(band, selection);
    selection = index;
    announce_swatch_choice(before, swatch_at(band, index));
    bar(band)->setAccessibleName(QString::fromStdString(band_bar_accessible_name(band, index)));
    Tabl();
}
