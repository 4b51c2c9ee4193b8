// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#include "click_reference.h"

#include "colour_reference.h"

#include <regex>

namespace reference {

Click_State after(Click_State state, const std::string& control) {
    static const std::regex swatch_name("L([1-5])_([0-9]|1[01])");
    static const std::regex count_name("L([345])_En");
    std::smatch match;
    if (std::regex_match(control, match, swatch_name)) {
        // "L4_11" sets selection[3] to 11: columns count from 1, the array from 0.
        state.selection[static_cast<std::size_t>(std::stoi(match[1]) - 1)] =
            static_cast<std::int16_t>(std::stoi(match[2]));
    } else if (std::regex_match(control, match, count_name)) {
        state.bands = std::stoi(match[1]);
    } else if (control == "Op_R" || control == "Op_C" || control == "Op_G") {
        const Elem_Kind kind = control == "Op_R"   ? Elem_Kind::resistance
                               : control == "Op_C" ? Elem_Kind::capacitance
                                                   : Elem_Kind::inductance;
        if (kind != state.kind) {
            state.kind = kind;
            // Inductors have three or four bands: four, the fourth starting gold.
            if (kind == Elem_Kind::inductance) {
                state.bands = 4;
                state.selection[3] = gold;
            }
        }
    }
    // For other kinds this is skipped, so the text of the last capacitance state stays.
    if (state.kind == Elem_Kind::capacitance) {
        // Voltage texts have no decimal separator.
        state.voltage_text =
            Decode_Bands({state.kind, state.bands, state.selection}, ".").Result4.value_or("");
    }
    return state;
}

} // namespace reference
