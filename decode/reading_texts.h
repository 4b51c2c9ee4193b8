#pragma once
// Texts that tell more about a reading than its boxes show: the range its tolerance
// allows, how its nominal stands in the standard series, and the whole reading as one line.
// Texts are UTF-8 with the given decimal separator; every number in them is exact.

#include "decode_bands.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// "от 4,465 до 4,935 кОм", in the unit of the full-value box. Empty while the full value
// is unknown.
std::string range_hint(Elem_Kind kind, int Band_Count, const std::array<std::int16_t, 5>& Band_Sel,
                       std::string_view decimal_separator);

// "Ряд E24: стандартное значение" or "Ряд E24: нет; ближайшие 4,7 и 5,1 кОм", for the
// series that goes with the tolerance. Empty while the full value is unknown.
std::string series_hint(Elem_Kind kind, int Band_Count, const std::array<std::int16_t, 5>& Band_Sel,
                        std::string_view decimal_separator);

// The reading as one line from the texts the boxes show: "4,7 кОм ± 5 %", and for
// capacitors the voltage after a comma, "4,7 нФ ± 5 %, 50v". voltage: the voltage box's
// text where it is shown.
std::string reading_line(std::string_view full_value, std::string_view tolerance,
                         std::optional<std::string_view> voltage,
                         std::string_view decimal_separator);
