#pragma once
// What the full-value box and the nominal box tell on hovering, and screen readers with
// their description: the range the tolerance allows, and the nominal's place in the
// standard series. Nothing is drawn until the user asks.

#include "colour_code.h"
#include "decode_bands.h"

#include <array>
#include <string_view>

class QLineEdit;

void show_reading_hints(QLineEdit* full_value_box, QLineEdit* nominal_box, Elem_Kind kind,
                        int Band_Count, const std::array<Colour_Index, 5>& Band_Sel,
                        std::string_view decimal_separator);
