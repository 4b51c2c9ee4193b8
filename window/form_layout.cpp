#include "form_layout.h"

#include "colour_code.h"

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

constexpr int bands_with_gold(int band) {
    return band >= 3;
}

std::vector<Control_Row> fixed_rows() {
    // clang-format off
    return {
    // name          kind          container  left  top   width height caption            back        fore          font        align     border shown  selected accessible
    {"Frame2",      K::frame,     "",        120,  0,    2655, 1575, "",                back_green, colour::workspace, F::caption, A::left, false, true,  false, "Элемент"},
    {"Label23",     K::label,     "Frame2",  120,  150,  1215, 255,  "Элемент",         back_green, heading_text, F::caption, A::left,   false, true,  false, ""},
    {"Op_R",        K::option,    "Frame2",  360,  480,  2175, 255,  "Сопротивление",   back_green, caption_text, F::caption, A::left,   false, true,  true,  ""},
    {"Op_C",        K::option,    "Frame2",  360,  840,  2175, 255,  "Емкость",         back_green, caption_text, F::caption, A::left,   false, true,  false, ""},
    {"Op_G",        K::option,    "Frame2",  360,  1200, 2175, 255,  "Индуктивность",   back_green, caption_text, F::caption, A::left,   false, true,  false, ""},
    {"Frame1",      K::frame,     "",        120,  1560, 2655, 855,  "",                back_green, colour::workspace, F::caption, A::left, false, true,  false, "Кол-во полос"},
    {"Label1",      K::label,     "Frame1",  120,  150,  2415, 255,  "Кол-во полос",    back_green, heading_text, F::caption, A::left,   false, true,  false, ""},
    {"L3_En",       K::option,    "Frame1",  120,  480,  495,  255,  "3",               back_green, caption_text, F::caption, A::left,   false, true,  false, "3 полосы"},
    {"L4_En",       K::option,    "Frame1",  975,  480,  495,  255,  "4",               back_green, caption_text, F::caption, A::left,   false, true,  false, "4 полосы"},
    {"L5_En",       K::option,    "Frame1",  1800, 480,  495,  255,  "5",               back_green, caption_text, F::caption, A::left,   false, true,  true,  "5 полос"},

    {"Result",      K::text_box,  "",        240,  2715, 570,  270,  "",                box_grey,   none,         F::output,  A::centre, false, true,  false, "Номинал"},
    {"Ed_Izm",      K::text_box,  "",        840,  2715, 405,  270,  "",                box_grey,   none,         F::output,  A::right,  false, true,  false, "Единица номинала"},
    {"Result2",     K::text_box,  "",        1440, 2730, 1215, 270,  "",                box_grey,   none,         F::output,  A::centre, false, true,  false, "Множитель"},
    {"R_Full",      K::text_box,  "",        240,  3315, 2415, 285,  "",                box_grey,   none,         F::output,  A::centre, false, true,  false, "Полное значение"},
    {"Result3",     K::text_box,  "",        225,  4035, 1575, 285,  "",                box_grey,   none,         F::output,  A::centre, false, true,  false, "Допуск + -"},
    {"Result4",     K::text_box,  "",        225,  4635, 1575, 285,  "",                box_grey,   none,         F::output,  A::centre, false, false, false, "Напряжение"},

    {"Label14",     K::label,     "",        240,  2520, 975,  255,  "Номинал",         back_green, caption_text, F::caption, A::left,   false, true,  false, ""},
    {"Label15",     K::label,     "",        1440, 2520, 1215, 255,  "Множитель",       back_green, caption_text, F::caption, A::left,   false, true,  false, ""},
    {"Label17",     K::label,     "",        1260, 2775, 165,  225,  "x",               back_green, caption_text, F::caption, A::centre, false, true,  false, ""},
    {"Label22",     K::label,     "",        216,  3108, 2436, 240,  "то есть",         back_green, caption_text, F::caption, A::centre, false, true,  false, ""},
    {"Label16",     K::label,     "",        225,  3825, 1575, 255,  "Допуск + -",      back_green, caption_text, F::caption, A::left,   false, true,  false, ""},
    {"Result4_Txt", K::label,     "",        225,  4425, 1575, 255,  "Напряж.",         back_green, caption_text, F::caption, A::left,   false, false, false, ""},

    {"Exit_Btn",    K::button,    "",        240,  5520, 1575, 375,  "Exit",            none,       none,         F::output,  A::centre, false, true,  false, ""},

    // Shapes: back is the fill (none: not filled), fore the border.
    {"Shape3",      K::shape,     "",        2880, 120,  3615, 5895, "",                none,       caption_text, F::window,  A::left,   false, true,  false, "Рамка"},
    {"Shape1",      K::shape,     "",        3240, 720,  2655, 735,  "",                0x008000,   0x00C000,     F::window,  A::left,   false, true,  false, "Корпус"},
    {"Shape2(1)",   K::shape,     "",        3000, 1005, 375,  135,  "",                caption_text, caption_text, F::window, A::left,  false, true,  false, "Левый вывод"},
    {"Shape2(0)",   K::shape,     "",        5640, 1005, 615,  135,  "",                caption_text, caption_text, F::window, A::left,  false, true,  false, "Правый вывод"},

    // Band bars, painted over the body; white like band selection 9 at start.
    {"Line1",       K::label,     "",        3360, 600,  255,  975,  "",                0xFFFFFF,   none,         F::window,  A::left,   true,  true,  false, ""},
    {"Line2",       K::label,     "",        3840, 600,  255,  975,  "",                0xFFFFFF,   none,         F::window,  A::left,   true,  true,  false, ""},
    {"Line3",       K::label,     "",        4320, 615,  255,  975,  "",                0xFFFFFF,   none,         F::window,  A::left,   true,  true,  false, ""},
    {"Line4",       K::label,     "",        4800, 600,  255,  975,  "",                0xFFFFFF,   none,         F::window,  A::left,   true,  true,  false, ""},
    {"Line5",       K::label,     "",        5265, 600,  255,  975,  "",                0xFFFFFF,   none,         F::window,  A::left,   true,  true,  false, ""},

    // Column headers.
    {"Label18",     K::label,     "",        3360, 240,  255,  255,  "1",               back_green, caption_text, F::caption, A::centre, false, true,  false, "Столбец 1"},
    {"Label19",     K::label,     "",        3840, 240,  255,  255,  "2",               back_green, caption_text, F::caption, A::centre, false, true,  false, "Столбец 2"},
    {"Label20",     K::label,     "",        4320, 240,  255,  255,  "3",               back_green, caption_text, F::caption, A::centre, false, true,  false, "Столбец 3"},
    {"Lab_4",       K::label,     "",        4800, 240,  255,  255,  "4",               back_green, caption_text, F::caption, A::centre, false, true,  false, "Столбец 4"},
    {"Lab_5",       K::label,     "",        5280, 240,  255,  255,  "5",               back_green, caption_text, F::caption, A::centre, false, true,  false, "Столбец 5"},
    {"Label21",     K::label,     "",        5640, 240,  735,  255,  "№ полос",         back_green, caption_text, F::window,  A::left,   false, true,  false, ""},
    };
    // clang-format on
}

int grid_row_of(int index) {
    return colour_table[static_cast<std::size_t>(index)].grid_row;
}

void add_swatches_and_legend(std::vector<Control_Row>& rows) {
    for (int band = 1; band <= 5; ++band) {
        const int last = bands_with_gold(band) ? colour_count - 1 : 9;
        for (int index = 0; index <= last; ++index) {
            int left = grid_left + grid_column_step * (band - 1);
            int top = grid_top + grid_row_step * grid_row_of(index);
            for (const Offset& off : off_grid) {
                if (off.band == band && off.index == index) {
                    left = off.left ? off.left : left;
                    top = off.top ? off.top : top;
                }
            }
            const bool shown = !(band == 3 && index >= gold);
            rows.push_back({swatch_name(band, index), K::click_label, "", left, top, swatch_size,
                            swatch_size, "", colour_table[static_cast<std::size_t>(index)].rgb,
                            none, F::window, A::left, true, shown, false,
                            band_colour_name(band, index)});
        }
    }
    for (int index = 0; index < colour_count; ++index) {
        const int row = grid_row_of(index);
        rows.push_back({"Label" + std::to_string(2 + row), K::label, "", legend_left,
                        grid_top + grid_row_step * row, legend_width, swatch_size,
                        colour_table[static_cast<std::size_t>(index)].legend_name, back_green,
                        caption_text, F::window, A::left, false, true, false, ""});
    }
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

const std::vector<Control_Row>& window_controls() {
    static const std::vector<Control_Row> rows = [] {
        std::vector<Control_Row> all = fixed_rows();
        add_swatches_and_legend(all);
        return all;
    }();
    return rows;
}

const std::vector<std::string>& stacking_front_to_back() {
    static const std::vector<std::string> order = [] {
        std::vector<std::string> names{"Ed_Izm",  "Result4",  "Result3", "Result2", "Result",
                                       "Frame1",  "Exit_Btn", "Frame2",  "R_Full",  "Result4_Txt",
                                       "Label16", "Label22",  "Label17", "Label15", "Label14",
                                       "Label21", "Lab_5",    "Lab_4",   "Label20", "Label19",
                                       "Label18", "Shape3"};
        for (int label = 13; label >= 2; --label) {
            names.push_back("Label" + std::to_string(label));
        }
        for (int band = 5; band >= 1; --band) {
            const int last = bands_with_gold(band) ? colour_count - 1 : 9;
            for (int index = 0; index <= last; ++index) {
                names.push_back(swatch_name(band, index));
            }
        }
        for (int band = 5; band >= 1; --band) {
            names.push_back(band_bar_name(band));
        }
        names.insert(names.end(), {"Shape1", "Shape2(1)", "Shape2(0)"});
        return names;
    }();
    return order;
}

const std::vector<std::string>& tab_order() {
    static const std::vector<std::string> order{
        "Op_R",   "Op_C",    "Op_G",   "L3_En",   "L4_En",   "L5_En",   "Result",
        "Ed_Izm", "Result2", "R_Full", "Result3", "Result4", "Exit_Btn"};
    return order;
}
