// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#pragma once
// What each band means in each layout, and which controls each reachable state of the
// window shows, written out by hand from the rules of the colour code and the window's
// design: the one place in the tests that holds them. Nothing here is read from the
// program's own tables. Free of Qt.

#include "decode_bands.h"

#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace reference {

// One letter per band: D digit, M multiplier, T tolerance, V voltage, - no role.
struct Band_Layout {
    Elem_Kind kind;
    int bands;
    std::string_view roles;
    std::string_view fixed_tolerance;              // when no band is T
    std::optional<std::string_view> fixed_voltage; // when no band is V; none: not written
};

// clang-format off
inline constexpr std::array<Band_Layout, 8> band_layouts{{
    {Elem_Kind::resistance,  3, "DDM--", "+-20%",   std::nullopt},
    {Elem_Kind::resistance,  4, "DDMT-", "",        std::nullopt},
    {Elem_Kind::resistance,  5, "DDDMT", "",        std::nullopt},
    {Elem_Kind::capacitance, 3, "DDM--", "+-20%",   "500v"},
    {Elem_Kind::capacitance, 4, "DDMT-", "",        "50v"},
    {Elem_Kind::capacitance, 5, "DDMTV", "",        std::nullopt},
    {Elem_Kind::inductance,  3, "DDM--", "20% (M)", std::nullopt},
    {Elem_Kind::inductance,  4, "DDMT-", "",        std::nullopt},
}};
// clang-format on

// One row of the table of reachable states: what is shown besides the controls that are
// always shown.
struct Shown {
    Elem_Kind kind;
    int bands;
    bool voltage_field;  // Result4, Result4_Txt
    bool l5_en;          // the five-band option
    bool l3_gold_silver; // L3_10, L3_11
    bool lab4_line4;     // header "4" and bar 4
    bool l4_digits;      // L4_0 to L4_9
    bool l4_gold_silver; // L4_10, L4_11
    bool column5;        // Lab_5, Line5, L5_0 to L5_11
};

constexpr bool S = true;  // shown
constexpr bool H = false; // hidden

// Every state the user can reach; five-band inductance is not one of them.
// clang-format off
inline constexpr std::array<Shown, 8> reachable_states{{
    // kind                  bands volt  L5_En L3_10 Lab_4 L4_0-9 L4_10 col.5
    {Elem_Kind::resistance,  5,    H,    S,    H,    S,    S,     S,    S},
    {Elem_Kind::resistance,  4,    H,    S,    S,    S,    S,     S,    H},
    {Elem_Kind::resistance,  3,    H,    S,    S,    H,    H,     H,    H},
    {Elem_Kind::capacitance, 5,    S,    S,    H,    S,    S,     S,    S},
    {Elem_Kind::capacitance, 4,    S,    S,    S,    S,    S,     S,    H},
    {Elem_Kind::capacitance, 3,    S,    S,    S,    H,    H,     H,    H},
    {Elem_Kind::inductance,  4,    H,    H,    S,    S,    H,     S,    H},
    {Elem_Kind::inductance,  3,    H,    H,    S,    H,    H,     H,    H},
}};
// clang-format on

// Number of swatches in column b: no gold or silver in columns 1 and 2.
constexpr int swatches_in_column(int band) {
    return band <= 2 ? 10 : 12;
}

inline std::string swatch_name(int band, int index) {
    char name[16];
    std::snprintf(name, sizeof name, "L%d_%d", band, index);
    return name;
}

// Every control whose visibility is fixed by the state, paired with whether it is shown:
// the controls named in the table above and every control that is always shown.
std::vector<std::pair<std::string, bool>> visibility(const Shown& state);

// "resistance, 5 bands": for failure messages.
std::string describe(Elem_Kind kind, int bands);

} // namespace reference
