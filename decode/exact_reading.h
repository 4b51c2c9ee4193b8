// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#pragma once
// The component's value and tolerance as exact numbers, taken from a reading the way the
// decoder reads it, for what the window tells beyond its boxes: the range the tolerance
// allows, the standard values near the nominal and the reading as one line. No floating
// point.

#include "colour_code.h"
#include "reading.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// Values are whole millionths of the kind's base unit (Ом, пФ, мкГн): the smallest nominal
// is 0,01, its tolerance limits have two more decimals at the finest step of 0,01 %, and
// the largest limit, 999 × 10^9 × 180 %, stays far inside 64 bits.
inline constexpr int value_exponent = -6;

struct Exact_Reading {
    std::int64_t nominal;                    // millionths of the base unit
    std::span<const Tolerance> tolerances;   // empty: the tolerance band states none
    std::optional<std::string_view> voltage; // the rated voltage, "50v", where one is given
};

// nullopt where a box of the window shows "?": a band the layout reads holds a selection
// outside its table (gold or silver in a digit place). Such a reading has no value to tell.
std::optional<Exact_Reading> exact_reading(const Reading& reading);

struct Value_Range {
    std::int64_t low;
    std::int64_t high;
};

Value_Range range_of(std::int64_t nominal, Tolerance tolerance);

// The unit the window shows a value of this kind in, chosen by its size as for the
// full-value box.
struct Shown_Unit {
    std::string_view suffix; // with its leading space
    int exponent;            // the unit is 10^exponent base units
};

Shown_Unit shown_unit(Elem_Kind kind, std::int64_t nominal);
