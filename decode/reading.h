#pragma once
// The whole state a reading is made from: the element kind, the band count and the five
// band selections. Every text the window shows about the component comes from this value.

#include "colour_code.h"

#include <array>
#include <cstddef>

enum class Elem_Kind { resistance, capacitance, inductance };

struct Reading {
    Elem_Kind kind = Elem_Kind::resistance;
    int Band_Count = 5;                                  // 3, 4 or 5
    std::array<Colour_Index, 5> Band_Sel{9, 9, 9, 9, 9}; // bands 1 to 5; white at start

    bool operator==(const Reading&) const = default;

    // The selection of a band, 1 to 5.
    constexpr Colour_Index band(int number) const {
        return Band_Sel[static_cast<std::size_t>(number - 1)];
    }
};
