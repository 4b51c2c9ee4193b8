// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#pragma once
// Which controls the window shows in each state it can be in, and so which choices each
// state offers. The element kind and the band count alone decide it; the window shows and
// hides through this one table, and the rules of a choice (choice.h) read it too.

#include "colour_code.h"
#include "reading.h"

#include <array>
#include <cstddef>

// The controls whose visibility depends on the state fall into groups that are always shown
// or hidden together.
enum class Shown_With {
    always,
    voltage_field,       // Result4, Result4_Txt: capacitors only
    five_band_option,    // L5_En: not for inductors
    column3_gold_silver, // L3_10, L3_11
    band4,               // the header and bar of band 4: Lab_4, Line4
    column4_digits,      // L4_0 to L4_9
    column4_gold_silver, // L4_10, L4_11
    band5,               // Lab_5, Line5, L5_0 to L5_11
};
inline constexpr std::size_t shown_with_groups = 7; // every group but `always`

struct Window_State {
    Elem_Kind kind;
    int bands;
    // By group, in the order of Shown_With after `always`.
    std::array<bool, shown_with_groups> shown;

    bool shows(Shown_With group) const {
        return group == Shown_With::always || shown[static_cast<std::size_t>(group) - 1];
    }
};

namespace state_table {
inline constexpr bool S = true;  // shown
inline constexpr bool H = false; // hidden
using enum Elem_Kind;

// clang-format off
inline constexpr std::array<Window_State, 8> rows{{
    // kind       bands   voltage  L5_En  L3 gold/silver  band 4  L4 digits  L4 gold/silver  band 5
    {resistance,  5,     {H,       S,     H,              S,      S,         S,              S}},
    {resistance,  4,     {H,       S,     S,              S,      S,         S,              H}},
    {resistance,  3,     {H,       S,     S,              H,      H,         H,              H}},
    {capacitance, 5,     {S,       S,     H,              S,      S,         S,              S}},
    {capacitance, 4,     {S,       S,     S,              S,      S,         S,              H}},
    {capacitance, 3,     {S,       S,     S,              H,      H,         H,              H}},
    {inductance,  4,     {H,       H,     S,              S,      H,         S,              H}},
    {inductance,  3,     {H,       H,     S,              H,      H,         H,              H}},
}};
// clang-format on
} // namespace state_table

// The window is created showing this state.
inline constexpr const Window_State& start_state = state_table::rows[0];

// The row of the state; five-band inductance is the row of four bands (shown_band_count).
const Window_State& window_state(Elem_Kind kind, int bands);

// Columns 1 and 2 have no gold or silver swatch: their bands are always digits.
constexpr bool column_has(int band, int index) {
    return band >= 1 && band <= 5 && index >= 0 && index < (band >= 3 ? colour_count : gold);
}

// The group a band's colour column is shown with; its swatches are shown with their own
// group within it.
constexpr Shown_With column_shown_with(int band) {
    return band == 4 ? Shown_With::band4 : band == 5 ? Shown_With::band5 : Shown_With::always;
}

constexpr Shown_With swatch_shown_with(int band, int index) {
    switch (band) {
    case 3:
        return index >= gold ? Shown_With::column3_gold_silver : Shown_With::always;
    case 4:
        return index >= gold ? Shown_With::column4_gold_silver : Shown_With::column4_digits;
    case 5:
        return Shown_With::band5;
    default:
        return Shown_With::always;
    }
}

// The group the option of a band count is shown with.
constexpr Shown_With band_count_option_shown_with(int Band_Count) {
    return Band_Count == 5 ? Shown_With::five_band_option : Shown_With::always;
}
