// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#include "band_reference.h"

namespace reference {

namespace {

using Names = std::vector<std::string>;

void add(std::vector<std::pair<std::string, bool>>& out, const Names& names, bool shown) {
    for (const std::string& name : names) {
        out.emplace_back(name, shown);
    }
}

// Both ends are included: swatches(4, 0, 9) gives the ten names L4_0 to L4_9.
Names swatches(int band, int first, int last) {
    Names names;
    for (int index = first; index <= last; ++index) {
        names.push_back(swatch_name(band, index));
    }
    return names;
}

Names operator+(Names a, const Names& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Shown in every state.
Names always_shown() {
    Names names{"Frame2",  "Label23",   "Op_R",      "Op_C",    "Op_G",    "Frame1",   "Label1",
                "L3_En",   "L4_En",     "Result",    "Ed_Izm",  "Result2", "R_Full",   "Result3",
                "Label14", "Label15",   "Label17",   "Label22", "Label16", "Exit_Btn", "Shape3",
                "Shape1",  "Shape2(0)", "Shape2(1)", "Line1",   "Line2",   "Line3",    "Label18",
                "Label19", "Label20",   "Label21"};
    for (int legend = 2; legend <= 13; ++legend) {
        names.push_back("Label" + std::to_string(legend));
    }
    // Column 3 stops at index 9 because L3_10 and L3_11 follow a flag of their own.
    return names + swatches(1, 0, 9) + swatches(2, 0, 9) + swatches(3, 0, 9);
}

} // namespace

std::vector<std::pair<std::string, bool>> visibility(const Shown& state) {
    std::vector<std::pair<std::string, bool>> out;
    add(out, always_shown(), true);
    add(out, {"Result4", "Result4_Txt"}, state.voltage_field);
    add(out, {"L5_En"}, state.l5_en);
    add(out, {"L3_10", "L3_11"}, state.l3_gold_silver);
    add(out, {"Lab_4", "Line4"}, state.lab4_line4);
    add(out, swatches(4, 0, 9), state.l4_digits);
    add(out, {"L4_10", "L4_11"}, state.l4_gold_silver);
    // Names is spelled out because a bare braced list cannot be an operand of +. The group holds 2
    // + 12 = 14 names.
    add(out, Names{"Lab_5", "Line5"} + swatches(5, 0, 11), state.column5);
    return out;
}

std::string describe(Elem_Kind kind, int bands) {
    const char* name = kind == Elem_Kind::resistance    ? "resistance"
                       : kind == Elem_Kind::capacitance ? "capacitance"
                                                        : "inductance";
    return std::string(name) + ", " + std::to_string(bands) + " bands";
}

} // namespace reference
