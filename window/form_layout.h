// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#pragma once
// Every control of the main window as data: one row per control, in twips, in reading order,
// which is also the order they are drawn in. The window is built from these rows by one loop.

#include "fonts.h"
#include "window_states.h"

#include <QRect>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A swatch is a choice of its colour column; a column holds the swatches of one band.
enum class Control_Kind { label, swatch, column, text_box, option, frame, shape, button };
enum class Align { left, centre, right };

// Colours are 0xRRGGBB or one of these platform colours.
namespace colour {
inline constexpr std::uint32_t none = 0xFF000000;      // not set: the toolkit's default
inline constexpr std::uint32_t workspace = 0xFF000001; // application workspace
inline constexpr std::uint32_t window_back = 0x004040; // the window and most captions
} // namespace colour

struct Control_Row {
    std::string name; // objectName
    Control_Kind kind;
    std::string container; // empty: the window itself; else a frame or a colour column
    int left, top, width, height;
    std::string_view caption;
    std::uint32_t back; // background; fill for shapes
    std::uint32_t fore; // text colour; border for shapes
    Font_Role font;
    Align align;
    bool border;                 // labels: a fixed single border
    Shown_With shown;            // the state-dependent group it is shown and hidden with
    bool selected;               // options and swatches: checked at creation
    int tab;                     // place in the Tab order, from 1; 0: takes no focus by Tab
    std::string accessible_name; // empty: the caption
};

// Whether the control is shown when the window is created.
bool shown_at_start(const Control_Row& row);

inline constexpr int twips_per_pixel = 15;
inline constexpr int client_width_twips = 6615;
inline constexpr int client_height_twips = 6105;

// Device-independent pixels of a rectangle given in twips; edges are rounded, so
// controls that meet in twips meet in pixels.
QRect twips_to_pixels(int left, int top, int width, int height);

// In reading order; a control is drawn over the controls before it.
const std::vector<Control_Row>& window_controls();

// "L3_10" and the like.
std::string swatch_name(int band, int index);
// "Column3": the column of a band's swatches.
std::string column_name(int band);
// The colour indices of a band's swatches from the top of its column down.
std::vector<int> column_indices(int band);
std::string band_bar_name(int band);
// Accessible name of a swatch: "Полоса 1: Красный".
std::string band_colour_name(int band, int index);
// Accessible name of a band bar showing that colour: "Полоса 1, цвет: Красный", so that a
// screen reader never mistakes a bar for a swatch.
std::string band_bar_accessible_name(int band, int index);
