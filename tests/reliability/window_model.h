#pragma once
// This test's own account of the window: what a click on a control changes, which controls
// each reachable state shows, and the colour of each band colour. Written out by hand from
// the program's behaviour; nothing is read from the window's tables.

#include "decode_bands.h"

#include <QRgb>
#include <QString>
#include <array>
#include <cstdint>
#include <string>

namespace reliability {

struct Model_State {
    Elem_Kind kind = Elem_Kind::resistance;
    int bands = 5;
    std::array<std::int16_t, 5> selection{9, 9, 9, 9, 9};
    // The voltage box keeps its last text while it is not written; empty at start.
    std::string voltage_text;
};

// The state after a completed left click on the control of that name. Controls that take
// no clicks, and an option that is already selected, change nothing.
Model_State after_click(Model_State state, const QString& control);

// The controls whose visibility depends on the state fall into groups that are always shown
// or hidden together; every other control is always shown.
enum class Visibility_Group {
    always,
    voltage,        // Result4, Result4_Txt
    l5_en,          // the five-band option
    l3_gold_silver, // L3_10, L3_11
    lab4_line4,     // header and bar of band 4
    l4_digits,      // L4_0 to L4_9
    l4_gold_silver, // L4_10, L4_11
    column5,        // Lab_5, Line5, L5_0 to L5_11
};

Visibility_Group visibility_group(const QString& control);

// Whether a control of the group is shown in the state, by the table of reachable states.
bool expected_shown(const Model_State& state, Visibility_Group group);

// Black, brown, red, orange, yellow, green, blue, violet, gray, white, gold, silver.
inline constexpr std::array<QRgb, 12> band_colour{
    0x000000, 0x804040, 0xFF0000, 0xFF8000, 0xFFFF00, 0x00C000,
    0x00C0C0, 0xFF00FF, 0x808080, 0xFFFFFF, 0xFFC080, 0xC0C0C0,
};

const char* kind_name(Elem_Kind kind);

} // namespace reliability
