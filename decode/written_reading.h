// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#pragma once
// What a reading as a person writes it says ("4,7 кОм ± 5 %", "4K7J", "47n", "100 мкГн",
// "47 нФ ± 5 %, 10v"): the value's digits as written, the letter of its code or the prefix
// of its unit, the unit, the tolerances and the voltage. Nothing here knows the bands.

#include "exact_reading.h"
#include "number_symbols.h"
#include "outcome.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace written {

enum class Unit { ohm, farad, henry, volt };
// Without a unit, the letter of a code names the kind: ohms, farads, or either of farads
// and henries.
enum class Code_Kind { ohm, farad, either };

struct Letter {
    std::u32string_view text;
    int exponent;
    Code_Kind kind;
    bool prefix; // also a prefix of a unit; R is a decimal point only
};

// Significant digits and the power of ten of the last one; no digits: zero.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

struct Reading_Text {
    Decimal value;                  // as written, before the letter or unit
    const Letter* letter = nullptr; // the code letter or the unit's prefix
    std::optional<Unit> unit;
    std::vector<Tolerance> tolerances;
    std::optional<std::int64_t> volts;
};

// What the text says, or why it is no reading. The text is as Qt decoded it; the numbers in
// it are read with the symbols of the regional settings as well as with a comma or a point.
Outcome<Reading_Text> read(std::u32string_view text, const Number_Symbols& symbols);

} // namespace written
