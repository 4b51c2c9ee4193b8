// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#pragma once
// Texts that tell more about a reading than its boxes show: the range its tolerance
// allows, how its nominal stands in the standard series, and the whole reading as one line.
// Texts are UTF-8 with the given decimal separator; every number in them is exact.

#include "colour_code.h"
#include "reading.h"

#include <string>
#include <string_view>

// "от 4,465 до 4,935 кОм", in the unit of the full-value box. Empty while the full value
// is unknown.
std::string range_hint(const Reading& reading, std::string_view decimal_separator);

// "Ряд E24: стандартное значение" or "Ряд E24: нет; ближайшие 4,7 и 5,1 кОм", for the
// series that goes with the tolerance. Empty while the full value is unknown.
std::string series_hint(const Reading& reading, std::string_view decimal_separator);

// The reading as one line: the full value as its box shows it, the tolerance and, for
// capacitors, the voltage after a comma: "4,7 кОм ± 5 %", "4,7 нФ ± 5 %, 50v". A tolerance
// of none, or a black voltage band, is left out. Empty while the full value is unknown:
// there is no reading to give.
std::string reading_line(const Reading& reading, std::string_view decimal_separator);

// One tolerance as the texts write it: "± 5 %", or "+80 % −20 %" where the sides differ.
std::string tolerance_text(Tolerance tolerance, std::string_view decimal_separator);
