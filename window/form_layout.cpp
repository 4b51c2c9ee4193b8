// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#include "form_layout.h"

#include "choice.h"
#include "colour_code.h"

#include <algorithm>
#include <cmath>

namespace {

using K = Control_Kind;
using F = Font_Role;
using A = Align;

constexpr std::uint32_t back_green = colour::window_back;
constexpr std::uint32_t caption_text = 0xC0FFC0;
constexpr std::uint32_t heading_text = 0x00FF00;
constexpr std::uint32_t box_grey = 0xC0C0C0;
constexpr std::uint32_t none = colour::none;

// Swatch grid: column b at 3360 + 480 (b - 1), row r at 1680 + 360 r.
constexpr int grid_left = 3360;
constexpr int grid_column_step = 480;
constexpr int grid_top = 1680;
constexpr int grid_row_step = 360;
constexpr int swatch_size = 255;
constexpr int legend_left = 5640;
constexpr int legend_width = 855;

struct Offset {
    int band, index, left, top;
};
// The three swatches that stand a little off the grid.
constexpr Offset off_grid[] = {{1, 2, 0, 4215}, {2, 7, 3870, 0}, {3, 10, 4305, 0}};

// Rows run in reading order, which is also the stacking order: each control is drawn over
// the ones before it, where they overlap at all (the bars over the body, the body over its
// leads, the outline over the legend, each output box over its caption, Frame1 over
// Frame2). Screen readers list the window's children in this order.
//
// shown: the group the control is shown and hidden with (window_states.h); at creation the
// window shows the start state. tab: place in the Tab order, 0 for none; every swatch
// shares one place, the columns one after the other.

constexpr int tab_of_swatches = 7;

// The two option groups, kind first.
std::vector<Control_Row> rows_of_the_option_groups() {
    using enum Shown_With;
    // clang-format off
    return {
    // name          kind          container left  top   width height caption           back        fore               font        align      border shown          sel.   tab accessible
    {"Frame2",      K::frame,     "",       120,  0,    2655, 1575, "",               back_green, colour::workspace, F::caption, A::left,   false, always,        false, 0,  "Элемент"},
    {"Label23",     K::label,     "Frame2", 120,  150,  1215, 255,  "Элемент",        back_green, heading_text,      F::caption, A::left,   false, always,        false, 0,  ""},
    {"Op_R",        K::option,    "Frame2", 360,  480,  2175, 255,  kind_name(Elem_Kind::resistance), back_green, caption_text,      F::caption, A::left,   false, always,        true,  1,  ""},
    {"Op_C",        K::option,    "Frame2", 360,  840,  2175, 255,  kind_name(Elem_Kind::capacitance), back_green, caption_text,      F::caption, A::left,   false, always,        false, 2,  ""},
    {"Op_G",        K::option,    "Frame2", 360,  1200, 2175, 255,  kind_name(Elem_Kind::inductance), back_green, caption_text,      F::caption, A::left,   false, always,        false, 3,  ""},

    // Frame1 lies in front of Frame2 where they meet.
    {"Frame1",      K::frame,     "",       120,  1560, 2655, 855,  "",               back_green, colour::workspace, F::caption, A::left,   false, always,        false, 0,  "Кол-во полос"},
    {"Label1",      K::label,     "Frame1", 120,  150,  2415, 255,  "Кол-во полос",   back_green, heading_text,      F::caption, A::left,   false, always,        false, 0,  ""},
    {"L3_En",       K::option,    "Frame1", 120,  480,  495,  255,  "3",              back_green, caption_text,      F::caption, A::left,   false, band_count_option_shown_with(3), false, 4, std::string(band_count_name(3))},
    {"L4_En",       K::option,    "Frame1", 975,  480,  495,  255,  "4",              back_green, caption_text,      F::caption, A::left,   false, band_count_option_shown_with(4), false, 5, std::string(band_count_name(4))},
    {"L5_En",       K::option,    "Frame1", 1800, 480,  495,  255,  "5",              back_green, caption_text,      F::caption, A::left,   false, band_count_option_shown_with(5), true, 6, std::string(band_count_name(5))},
    };
    // clang-format on
}

// Above the swatch grid: the column headers, the leads, the body and the band bars painted
// over it.
std::vector<Control_Row> rows_of_the_component() {
    using enum Shown_With;
    // clang-format off
    return {
    // name          kind       container left  top   width height caption    back          fore          font        align      border shown  sel.   tab accessible
    {"Label18",     K::label,  "",       3360, 240,  255,  255,  "1",       back_green,   caption_text, F::caption, A::centre, false, always, false, 0, "Столбец 1"},
    {"Label19",     K::label,  "",       3840, 240,  255,  255,  "2",       back_green,   caption_text, F::caption, A::centre, false, always, false, 0, "Столбец 2"},
    {"Label20",     K::label,  "",       4320, 240,  255,  255,  "3",       back_green,   caption_text, F::caption, A::centre, false, always, false, 0, "Столбец 3"},
    {"Lab_4",       K::label,  "",       4800, 240,  255,  255,  "4",       back_green,   caption_text, F::caption, A::centre, false, band4,  false, 0, "Столбец 4"},
    {"Lab_5",       K::label,  "",       5280, 240,  255,  255,  "5",       back_green,   caption_text, F::caption, A::centre, false, band5,  false, 0, "Столбец 5"},
    {"Label21",     K::label,  "",       5640, 240,  735,  255,  "№ полос", back_green,   caption_text, F::window,  A::left,   false, always, false, 0, ""},
    // Shapes: back is the fill (none: not filled), fore the border.
    {"Shape2(0)",   K::shape,  "",       5640, 1005, 615,  135,  "",        caption_text, caption_text, F::window,  A::left,   false, always, false, 0, "Правый вывод"},
    {"Shape2(1)",   K::shape,  "",       3000, 1005, 375,  135,  "",        caption_text, caption_text, F::window,  A::left,   false, always, false, 0, "Левый вывод"},
    {"Shape1",      K::shape,  "",       3240, 720,  2655, 735,  "",        0x008000,     0x00C000,     F::window,  A::left,   false, always, false, 0, "Корпус"},
    // Band bars, white like band selection 9 at start.
    {"Line1",       K::label,  "",       3360, 600,  255,  975,  "",        0xFFFFFF,     none,         F::window,  A::left,   true,  always, false, 0, band_bar_accessible_name(1, white)},
    {"Line2",       K::label,  "",       3840, 600,  255,  975,  "",        0xFFFFFF,     none,         F::window,  A::left,   true,  always, false, 0, band_bar_accessible_name(2, white)},
    {"Line3",       K::label,  "",       4320, 615,  255,  975,  "",        0xFFFFFF,     none,         F::window,  A::left,   true,  always, false, 0, band_bar_accessible_name(3, white)},
    {"Line4",       K::label,  "",       4800, 600,  255,  975,  "",        0xFFFFFF,     none,         F::window,  A::left,   true,  band4,  false, 0, band_bar_accessible_name(4, white)},
    {"Line5",       K::label,  "",       5265, 600,  255,  975,  "",        0xFFFFFF,     none,         F::window,  A::left,   true,  band5,  false, 0, band_bar_accessible_name(5, white)},
    };
    // clang-format on
}

// Left of the picture: the outputs, each box after its caption, and the Exit button.
std::vector<Control_Row> rows_of_the_outputs() {
    using enum Shown_With;
    // clang-format off
    return {
    // name          kind          container left  top   width height caption       back        fore          font        align      border shown          sel.   tab accessible
    {"Label14",     K::label,     "",       240,  2520, 975,  255,  "Номинал",    back_green, caption_text, F::caption, A::left,   false, always,        false, 0,  ""},
    {"Result",      K::text_box,  "",       240,  2715, 570,  270,  "",           box_grey,   none,         F::output,  A::centre, false, always,        false, 8,  "Номинал"},
    {"Ed_Izm",      K::text_box,  "",       840,  2715, 405,  270,  "",           box_grey,   none,         F::output,  A::right,  false, always,        false, 9,  "Единица номинала"},
    {"Label17",     K::label,     "",       1260, 2775, 165,  225,  "x",          back_green, caption_text, F::caption, A::centre, false, always,        false, 0,  ""},
    {"Label15",     K::label,     "",       1440, 2520, 1215, 255,  "Множитель",  back_green, caption_text, F::caption, A::left,   false, always,        false, 0,  ""},
    {"Result2",     K::text_box,  "",       1440, 2730, 1215, 270,  "",           box_grey,   none,         F::output,  A::centre, false, always,        false, 10, "Множитель"},
    {"Label22",     K::label,     "",       216,  3108, 2436, 240,  "то есть",    back_green, caption_text, F::caption, A::centre, false, always,        false, 0,  ""},
    {"R_Full",      K::text_box,  "",       240,  3315, 2415, 285,  "",           box_grey,   none,         F::output,  A::centre, false, always,        false, 11, "Полное значение"},
    {"Label16",     K::label,     "",       225,  3825, 1575, 255,  "Допуск + -", back_green, caption_text, F::caption, A::left,   false, always,        false, 0,  ""},
    {"Result3",     K::text_box,  "",       225,  4035, 1575, 285,  "",           box_grey,   none,         F::output,  A::centre, false, always,        false, 12, "Допуск + -"},
    {"Result4_Txt", K::label,     "",       225,  4425, 1575, 255,  "Напряж.",    back_green, caption_text, F::caption, A::left,   false, voltage_field, false, 0,  ""},
    {"Result4",     K::text_box,  "",       225,  4635, 1575, 285,  "",           box_grey,   none,         F::output,  A::centre, false, voltage_field, false, 13, "Напряжение"},
    {"Exit_Btn",    K::button,    "",       240,  5520, 1575, 375,  "Exit",       none,       none,         F::output,  A::centre, false, always,        false, 14, ""},
    };
    // clang-format on
}

int grid_row_of(int index) {
    return colour_table[static_cast<std::size_t>(index)].grid_row;
}

// The column leaves this much room around its swatches for the focus ring.
constexpr int column_margin = 2 * twips_per_pixel;

// One column per band, each holding its swatches from top to bottom as drawn; the columns
// never overlap.
void add_colour_columns(std::vector<Control_Row>& rows) {
    for (int band = 1; band <= 5; ++band) {
        struct Place {
            int index, left, top;
        };
        std::vector<Place> places;
        int left_most = client_width_twips, top_most = client_height_twips, right_most = 0,
            bottom_most = 0;
        for (int index : column_indices(band)) {
            int left = grid_left + grid_column_step * (band - 1);
            int top = grid_top + grid_row_step * grid_row_of(index);
            for (const Offset& off : off_grid) {
                if (off.band == band && off.index == index) {
                    left = off.left ? off.left : left;
                    top = off.top ? off.top : top;
                }
            }
            places.push_back({index, left, top});
            left_most = std::min(left_most, left);
            top_most = std::min(top_most, top);
            right_most = std::max(right_most, left + swatch_size);
            bottom_most = std::max(bottom_most, top + swatch_size);
        }
        const int column_left = left_most - column_margin, column_top = top_most - column_margin;
        const std::string column = column_name(band);
        rows.push_back({column, K::column, "", column_left, column_top,
                        right_most - left_most + 2 * column_margin,
                        bottom_most - top_most + 2 * column_margin, "", none, none, F::window,
                        A::left, false, column_shown_with(band), false, 0,
                        "Полоса " + std::to_string(band)});
        for (const Place& p : places) {
            rows.push_back({swatch_name(band, p.index), K::swatch, column, p.left - column_left,
                            p.top - column_top, swatch_size, swatch_size, "",
                            colour_table[static_cast<std::size_t>(p.index)].rgb, none, F::window,
                            A::left, true, swatch_shown_with(band, p.index), p.index == white,
                            tab_of_swatches, band_colour_name(band, p.index)});
        }
    }
}

// One colour name on each row of the grid, white at the top; the outline lies over them.
void add_legend(std::vector<Control_Row>& rows) {
    for (int row = 0; row < colour_count; ++row) {
        const auto info = std::find_if(colour_table.begin(), colour_table.end(),
                                       [row](const Colour_Info& c) { return c.grid_row == row; });
        rows.push_back({"Label" + std::to_string(2 + row), K::label, "", legend_left,
                        grid_top + grid_row_step * row, legend_width, swatch_size,
                        info->legend_name, back_green, caption_text, F::window, A::left, false,
                        Shown_With::always, false, 0, ""});
    }
    // clang-format off
    rows.push_back(
    {"Shape3",      K::shape,     "",       2880, 120,  3615, 5895, "",               none,       caption_text,      F::window,  A::left,   false, Shown_With::always, false, 0,  "Рамка"});
    // clang-format on
}

} // namespace

QRect twips_to_pixels(int left, int top, int width, int height) {
    const auto px = [](int twips) {
        return static_cast<int>(std::lround(twips / double(twips_per_pixel)));
    };
    const int x = px(left);
    const int y = px(top);
    return QRect(x, y, px(left + width) - x, px(top + height) - y);
}

std::string swatch_name(int band, int index) {
    // Appended piece by piece: GCC 12's -Wrestrict misreads "L" + std::to_string() at -O2.
    std::string name = "L";
    name += std::to_string(band);
    name += '_';
    name += std::to_string(index);
    return name;
}

std::string column_name(int band) {
    return "Column" + std::to_string(band);
}

std::vector<int> column_indices(int band) {
    std::vector<int> indices;
    for (int index = 0; index < colour_count; ++index) {
        if (column_has(band, index)) {
            indices.push_back(index);
        }
    }
    std::sort(indices.begin(), indices.end(),
              [](int a, int b) { return grid_row_of(a) < grid_row_of(b); });
    return indices;
}

std::string band_bar_name(int band) {
    return "Line" + std::to_string(band);
}

namespace {

std::string band_name_with(int band, std::string_view joiner, int index) {
    std::string name = "Полоса " + std::to_string(band);
    name += joiner;
    if (index >= 0 && index < colour_count) {
        name += colour_table[static_cast<std::size_t>(index)].legend_name;
    }
    return name;
}

} // namespace

std::string band_colour_name(int band, int index) {
    return band_name_with(band, ": ", index);
}

std::string band_bar_accessible_name(int band, int index) {
    return band_name_with(band, ", цвет: ", index);
}

bool shown_at_start(const Control_Row& row) {
    return start_state.shows(row.shown);
}

const std::vector<Control_Row>& window_controls() {
    static const std::vector<Control_Row> rows = [] {
        std::vector<Control_Row> all = rows_of_the_option_groups();
        const auto append = [&all](const std::vector<Control_Row>& more) {
            all.insert(all.end(), more.begin(), more.end());
        };
        append(rows_of_the_component());
        add_colour_columns(all);
        add_legend(all);
        append(rows_of_the_outputs());
        return all;
    }();
    return rows;
}
