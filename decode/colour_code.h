// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#pragma once
// The twelve band colours and the four lookup tables indexed by them.
// Texts are UTF-8.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

// 0..9 are the digit colours in the order of their digit, 10 gold, 11 silver.
using Colour_Index = std::int16_t;

inline constexpr int colour_count = 12;
inline constexpr Colour_Index white = 9;
inline constexpr Colour_Index gold = 10;
inline constexpr Colour_Index silver = 11;

struct Colour_Info {
    std::string_view legend_name; // caption in the legend column
    std::uint32_t rgb;            // swatch colour, 0xRRGGBB
    int grid_row;                 // row of the swatch grid, 0 at the top
    std::string_view full_name;   // the whole word, as a sentence names the colour
};

// clang-format off
inline constexpr std::array<Colour_Info, colour_count> colour_table{{
    {"Черный",    0x000000, 9,  "чёрный"},
    {"Коричнев.", 0x804040, 8,  "коричневый"},
    {"Красный",   0xFF0000, 7,  "красный"},
    {"Оранжев.",  0xFF8000, 6,  "оранжевый"},
    {"Желтый",    0xFFFF00, 5,  "жёлтый"},
    {"Зеленый",   0x00C000, 4,  "зелёный"},
    {"Голубой",   0x00C0C0, 3,  "голубой"},
    {"Фиолет.",   0xFF00FF, 2,  "фиолетовый"},
    {"Серый",     0x808080, 1,  "серый"},
    {"Белый",     0xFFFFFF, 0,  "белый"},
    {"Золотой",   0xFFC080, 10, "золотой"},
    {"Серебр.",   0xC0C0C0, 11, "серебряный"},
}};
// clang-format on

// Gold and silver have no digit.
inline constexpr std::array<std::int16_t, 10> Digit_Tab{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

// The power of ten of each multiplier colour.
inline constexpr std::array<int, colour_count> Mult_Exponent{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, -1, -2};

// Mult_Exponent's powers as numbers, each entry the double nearest to its power of ten: the
// positive powers are exact, and one division by an exact power rounds correctly.
inline constexpr std::array<double, colour_count> Mult_Tab = [] {
    std::array<double, colour_count> table{};
    for (std::size_t i = 0; i < table.size(); ++i) {
        const int exponent = Mult_Exponent[i];
        double power = 1;
        for (int step = 0; step < (exponent < 0 ? -exponent : exponent); ++step) {
            power *= 10;
        }
        table[i] = exponent < 0 ? 1 / power : power;
    }
    return table;
}();

// Hundredths of a percent below and above the nominal.
struct Tolerance {
    int minus;
    int plus;

    bool operator==(const Tolerance&) const = default;
    constexpr int width() const { return minus > plus ? minus : plus; }
};

// A tolerance as the tolerance box shows it and the numbers its text stands for. Orange and
// yellow state none; gray's text gives two, and both are kept.
struct Tol_Row {
    std::string_view text; // the commas are part of the text, not a decimal separator
    std::size_t count;     // how many of `stated` the text gives
    std::array<Tolerance, 2> stated;

    constexpr std::span<const Tolerance> tolerances() const { return {stated.data(), count}; }
};

// clang-format off
inline constexpr std::array<Tol_Row, colour_count> Tol_Tab{{
    {"20% (M)",        1, {{{2000, 2000}}}},
    {"1% (F)",         1, {{{100, 100}}}},
    {"2% (G)",         1, {{{200, 200}}}},
    {"-",              0, {}},
    {"-",              0, {}},
    {"0,5% (D)",       1, {{{50, 50}}}},
    {"0,25% (C)",      1, {{{25, 25}}}},
    {"0,1% (B)",       1, {{{10, 10}}}},
    {"30% (N); 0,1% ", 2, {{{3000, 3000}, {10, 10}}}},
    {"+80% -20% (Z)",  1, {{{2000, 8000}}}},
    {"5% (J)",         1, {{{500, 500}}}},
    {"10% (K)",        1, {{{1000, 1000}}}},
}};
// clang-format on

// The "v" is the Latin letter.
inline constexpr std::array<std::string_view, colour_count> Volt_Tab{
    "-", "10v", "20v", "30v", "40v", "50v", "60v", "70v", "80v", "90v", "100v", "200v",
};
