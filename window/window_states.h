#pragma once
// Which controls the window shows in each state it can be in. The element kind and the
// band count alone decide it; every handler shows and hides through this one table.

#include "decode_bands.h"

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

// The row of the state. Inductors have no five-band layout: like the decoder, five bands
// with inductance count as four, so even a state no click can make shows a sane picture.
const Window_State& window_state(Elem_Kind kind, int bands);
