// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#pragma once
// The preferred numbers of IEC 60063: the standard values of one decade for each series,
// as the standard lists them, and the series each tolerance goes with.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

enum class E_Series { E6, E12, E24, E48, E96, E192 };

// clang-format off
// Two significant figures: 10 stands for 1,0.
inline constexpr std::array<int, 6> E6_values{
    10, 15, 22, 33, 47, 68,
};
inline constexpr std::array<int, 12> E12_values{
    10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82,
};
inline constexpr std::array<int, 24> E24_values{
    10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
    33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91,
};

// Three significant figures: 100 stands for 1,00. E192 has 920 where its rule would give 919.
inline constexpr std::array<int, 48> E48_values{
    100, 105, 110, 115, 121, 127, 133, 140, 147, 154, 162, 169,
    178, 187, 196, 205, 215, 226, 237, 249, 261, 274, 287, 301,
    316, 332, 348, 365, 383, 402, 422, 442, 464, 487, 511, 536,
    562, 590, 619, 649, 681, 715, 750, 787, 825, 866, 909, 953,
};
inline constexpr std::array<int, 96> E96_values{
    100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130,
    133, 137, 140, 143, 147, 150, 154, 158, 162, 165, 169, 174,
    178, 182, 187, 191, 196, 200, 205, 210, 215, 221, 226, 232,
    237, 243, 249, 255, 261, 267, 274, 280, 287, 294, 301, 309,
    316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412,
    422, 432, 442, 453, 464, 475, 487, 499, 511, 523, 536, 549,
    562, 576, 590, 604, 619, 634, 649, 665, 681, 698, 715, 732,
    750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976,
};
inline constexpr std::array<int, 192> E192_values{
    100, 101, 102, 104, 105, 106, 107, 109, 110, 111, 113, 114,
    115, 117, 118, 120, 121, 123, 124, 126, 127, 129, 130, 132,
    133, 135, 137, 138, 140, 142, 143, 145, 147, 149, 150, 152,
    154, 156, 158, 160, 162, 164, 165, 167, 169, 172, 174, 176,
    178, 180, 182, 184, 187, 189, 191, 193, 196, 198, 200, 203,
    205, 208, 210, 213, 215, 218, 221, 223, 226, 229, 232, 234,
    237, 240, 243, 246, 249, 252, 255, 258, 261, 264, 267, 271,
    274, 277, 280, 284, 287, 291, 294, 298, 301, 305, 309, 312,
    316, 320, 324, 328, 332, 336, 340, 344, 348, 352, 357, 361,
    365, 370, 374, 379, 383, 388, 392, 397, 402, 407, 412, 417,
    422, 427, 432, 437, 442, 448, 453, 459, 464, 470, 475, 481,
    487, 493, 499, 505, 511, 517, 523, 530, 536, 542, 549, 556,
    562, 569, 576, 583, 590, 597, 604, 612, 619, 626, 634, 642,
    649, 657, 665, 673, 681, 690, 698, 706, 715, 723, 732, 741,
    750, 759, 768, 777, 787, 796, 806, 816, 825, 835, 845, 856,
    866, 876, 887, 898, 909, 920, 931, 942, 953, 965, 976, 988,
};
// clang-format on

// The values of one decade, in ascending order, and their number of significant figures.
struct Series_Decade {
    std::string_view name; // "E24"
    std::span<const int> values;
    int figures;
};

Series_Decade decade_of(E_Series series);

// The series that goes with a tolerance: the finest whose step the tolerance covers.
// width: the wider side of the tolerance, in hundredths of a percent.
E_Series series_for(int width);

// Where a value stands in a series. Values are whole numbers of some small unit (the
// decoder uses millionths), so every standard value near them is one too.
struct Series_Fit {
    bool standard;      // the value is one of the series
    std::int64_t below; // when not: the next standard value below it ...
    std::int64_t above; // ... and above it, which may lie in the next decade
};

// nullopt for values below 100 units, which cannot be placed among three figures (zero is
// in no series), and from 10^18 on, where the next decade would not fit the type.
std::optional<Series_Fit> fit_in(E_Series series, std::int64_t value);
