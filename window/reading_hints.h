// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#pragma once
// What the full-value box and the nominal box tell on hovering, and screen readers with
// their description: the range the tolerance allows, and the nominal's place in the
// standard series. Nothing is drawn until the user asks.

#include "reading.h"

#include <string_view>

class Output_Box;

void show_reading_hints(Output_Box* full_value_box, Output_Box* nominal_box, const Reading& reading,
                        std::string_view decimal_separator);
