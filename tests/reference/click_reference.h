// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#pragma once
// What a completed left click changes, worked out from the rules of the window by hand: the
// element kind, the band count, the five band selections and the voltage box's last text.
// The one account of it that every test compares the window against; the Python tests ask
// reference_tables for it. Free of Qt.

#include "decode_bands.h"

#include <array>
#include <cstdint>
#include <string>

namespace reference {

struct Click_State {
    Elem_Kind kind = Elem_Kind::resistance;
    int bands = 5;
    std::array<std::int16_t, 5> selection{9, 9, 9, 9, 9};
    // The voltage box keeps its last text while it is not written; empty at start.
    std::string voltage_text;

    bool operator==(const Click_State&) const = default;
};

// The state after a click on the control of that name. Controls that take no clicks, and
// an option that is already selected (inductance clicked again included), change nothing.
Click_State after(Click_State state, const std::string& control);

} // namespace reference
