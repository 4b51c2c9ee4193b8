// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#pragma once
// The whole state a reading is made from: the element kind, the band count and the five
// band selections. Every text the window shows about the component comes from this value.

#include "colour_code.h"

#include <array>
#include <cstddef>

enum class Elem_Kind { resistance, capacitance, inductance };

// Inductors have three or four bands: five-band inductance, which no choice makes, is read
// and shown as four bands, so even such a reading has a sane picture.
constexpr int shown_band_count(Elem_Kind kind, int Band_Count) {
    const int count = Band_Count == 3 || Band_Count == 4 ? Band_Count : 5;
    return kind == Elem_Kind::inductance && count == 5 ? 4 : count;
}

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
