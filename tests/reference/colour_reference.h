// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#pragma once
// The colour code and the window's colours as the tests expect them, written out by hand
// from the rules of the colour code and the window's design: the one place in the tests
// that holds them. Nothing here is read from the program's own tables. Free of Qt, so the
// decoder's tests use it too.

#include <array>
#include <cstdint>
#include <string_view>

namespace reference {

struct Colour {
    std::string_view legend; // the caption of its legend label
    std::uint32_t rgb;       // the swatch colour, 0xRRGGBB
    int grid_row;            // row of the swatch grid, 0 at the top
};

// Indexed by colour index: black, brown, red, orange, yellow, green, blue, violet, gray,
// white, gold, silver.
inline constexpr std::array<Colour, 12> colours{{
    {"Черный", 0x000000, 9},
    {"Коричнев.", 0x804040, 8},
    {"Красный", 0xFF0000, 7},
    {"Оранжев.", 0xFF8000, 6},
    {"Желтый", 0xFFFF00, 5},
    {"Зеленый", 0x00C000, 4},
    {"Голубой", 0x00C0C0, 3},
    {"Фиолет.", 0xFF00FF, 2},
    {"Серый", 0x808080, 1},
    {"Белый", 0xFFFFFF, 0},
    {"Золотой", 0xFFC080, 10},
    {"Серебр.", 0xC0C0C0, 11},
}};

inline constexpr int white = 9;
inline constexpr int gold = 10;
inline constexpr int silver = 11;

// The swatch colour of each colour index, alone.
inline constexpr std::array<std::uint32_t, 12> swatch_rgb = [] {
    std::array<std::uint32_t, 12> rgb{};
    for (std::size_t i = 0; i < colours.size(); ++i) {
        rgb[i] = colours[i].rgb;
    }
    return rgb;
}();

// The window's own colours.
namespace window_colour {
inline constexpr std::uint32_t background = 0x004040;   // the window and the frames
inline constexpr std::uint32_t box_grey = 0xC0C0C0;     // output boxes
inline constexpr std::uint32_t body_fill = 0x008000;    // Shape1
inline constexpr std::uint32_t body_border = 0x00C000;  // Shape1's border
inline constexpr std::uint32_t lead = 0xC0FFC0;         // Shape2(0), Shape2(1)
inline constexpr std::uint32_t outline = 0xC0FFC0;      // Shape3
inline constexpr std::uint32_t caption_text = 0xC0FFC0; // captions, legend, headers
inline constexpr std::uint32_t heading_text = 0x00FF00; // the frames' headings
} // namespace window_colour

} // namespace reference
