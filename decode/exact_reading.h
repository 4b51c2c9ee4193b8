#pragma once
// The component's value and tolerance as exact numbers, taken from the band selections the
// way the decoder reads them, for what the window tells beyond its boxes: the range the
// tolerance allows and the standard values near the nominal. No floating point.

#include "colour_code.h"
#include "decode_bands.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// Hundredths of a percent below and above the nominal.
struct Tolerance {
    int minus;
    int plus;

    bool operator==(const Tolerance&) const = default;
    int width() const { return minus > plus ? minus : plus; }
};

// What each tolerance colour allows, as its Tol_Tab text gives it. Orange and yellow give
// none; gray's text gives two readings, and both are kept.
struct Tolerance_Entry {
    int count;
    std::array<Tolerance, 2> readings;
};

// clang-format off
inline constexpr std::array<Tolerance_Entry, colour_count> Tol_Values{{
    {1, {{{2000, 2000}}}},              // black   20% (M)
    {1, {{{100, 100}}}},                // brown   1% (F)
    {1, {{{200, 200}}}},                // red     2% (G)
    {0, {}},                            // orange  -
    {0, {}},                            // yellow  -
    {1, {{{50, 50}}}},                  // green   0,5% (D)
    {1, {{{25, 25}}}},                  // blue    0,25% (C)
    {1, {{{10, 10}}}},                  // violet  0,1% (B)
    {2, {{{3000, 3000}, {10, 10}}}},    // gray    30% (N); 0,1%
    {1, {{{2000, 8000}}}},              // white   +80% -20% (Z)
    {1, {{{500, 500}}}},                // gold    5% (J)
    {1, {{{1000, 1000}}}},              // silver  10% (K)
}};
// clang-format on

// Three bands have no tolerance band: their fixed tolerance is ±20 % for every kind.
inline constexpr Tolerance fixed_tolerance{2000, 2000};

// The power of ten of each multiplier colour: Mult_Tab's entries as exponents.
inline constexpr std::array<int, colour_count> Mult_Exponent{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, -1, -2};

// Values are whole millionths of the kind's base unit (Ом, пФ, мкГн): the smallest nominal
// is 0,01, its tolerance limits have two more decimals at the finest step of 0,01 %, and
// the largest limit, 999 × 10^9 × 180 %, stays far inside 64 bits.
inline constexpr int value_exponent = -6;

struct Exact_Reading {
    std::int64_t nominal;              // millionths of the base unit
    std::vector<Tolerance> tolerances; // empty: the tolerance band gives none
};

// nullopt where the window shows "?" for the full value: a digit band outside its table.
std::optional<Exact_Reading> exact_reading(Elem_Kind kind, int Band_Count,
                                           const std::array<std::int16_t, 5>& Band_Sel);

// The tolerances a tolerance text of the window stands for, or nullopt for a text that
// the decoder never writes there ("?").
std::optional<std::vector<Tolerance>> tolerances_of_text(std::string_view text);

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
