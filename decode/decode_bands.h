// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#pragma once
// Turns a reading (the element kind, the band count and the five band selections) into the
// texts of the window's output boxes. Knows nothing of the window.

#include "reading.h"

#include <optional>
#include <string>
#include <string_view>

// One text per output box, named after the box. Texts are UTF-8.
struct Decoded {
    std::string Result;                 // nominal digits
    std::string Ed_Izm;                 // unit of the nominal
    std::string Result2;                // multiplier
    std::string R_Full;                 // full value in a scaled unit
    std::string Result3;                // tolerance
    std::optional<std::string> Result4; // rated voltage; nullopt: the box is not written

    bool operator==(const Decoded&) const = default;
};

// Band_Count is 3, 4 or 5 (anything else counts as 5); inductance has no five-band layout
// and is decoded as four bands. A digit band holding gold or silver, which five-band
// resistance can inherit from another layout, shows "?" in its place of the nominal and
// makes the full value "?"; any other selection outside its table shows "?" as well.
Decoded Decode_Bands(const Reading& reading, std::string_view decimal_separator);
