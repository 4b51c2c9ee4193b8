#pragma once
// What the window should show, written out by hand: the colour of each colour index, and
// which controls are shown in each reachable combination of element kind and band count.
// Nothing here is read from the window's own tables.

#include "decode_bands.h"

#include <QRgb>
#include <QString>
#include <QStringList>
#include <array>
#include <utility>
#include <vector>

namespace expected {

// Black, brown, red, orange, yellow, green, blue, violet, gray, white, gold, silver.
inline constexpr std::array<QRgb, 12> index_colour{
    0x000000, 0x804040, 0xFF0000, 0xFF8000, 0xFFFF00, 0x00C000,
    0x00C0C0, 0xFF00FF, 0x808080, 0xFFFFFF, 0xFFC080, 0xC0C0C0,
};
inline constexpr int gold = 10;
inline constexpr int silver = 11;

// Number of swatches in column b: no gold or silver in columns 1 and 2.
constexpr int swatches_in_column(int band) {
    return band <= 2 ? 10 : 12;
}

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

// clang-format off
inline constexpr std::array<Shown, 8> reachable_states{{
    // kind                      bands volt  L5_En L3_10 Lab_4 L4_0-9 L4_10 col.5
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

// The row of a reachable state; fails the calling test for five-band inductance.
const Shown& row(Elem_Kind kind, int bands);
// Position of the state in reachable_states.
int row_number(Elem_Kind kind, int bands);

// Every control of the window whose visibility is fixed by the state, paired with whether
// it is shown: the controls named in the table above and every control that is always shown.
std::vector<std::pair<QString, bool>> visibility(const Shown& state);

// "resistance, 5 bands": for failure messages.
QString describe(Elem_Kind kind, int bands);

// Names of all swatches of the window, column by column.
QStringList all_swatches();

} // namespace expected
