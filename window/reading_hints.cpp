// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#include "reading_hints.h"

#include "output_box.h"
#include "reading_texts.h"

void show_reading_hints(Output_Box* full_value_box, Output_Box* nominal_box, const Reading& reading,
                        std::string_view decimal_separator) {
    full_value_box->show_hint(range_hint(reading, decimal_separator));
    nominal_box->show_hint(series_hint(reading, decimal_separator));
}
