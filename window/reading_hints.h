#pragma once
// What the full-value box and the nominal box tell on hovering, and screen readers with
// their description: the range the tolerance allows, and the nominal's place in the
// standard series. Nothing is drawn until the user asks.

#include "reading.h"

#include <string_view>

class QLineEdit;

void show_reading_hints(QLineEdit* full_value_box, QLineEdit* nominal_box, const Reading& reading,
                        std::string_view decimal_separator);
