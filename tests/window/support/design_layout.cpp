#include "design_layout.h"

#include <QGuiApplication>
#include <array>

namespace design {

QRgb Colour::resolved() const {
    if (source == Source::platform) {
        return QGuiApplication::palette().color(role).rgb() & 0xFFFFFF;
    }
    return rgb;
}

Colour fixed(QRgb rgb) {
    return {Colour::Source::fixed, rgb, QPalette::NoRole};
}

Colour platform(QPalette::ColorRole role) {
    return {Colour::Source::platform, 0, role};
}

namespace {

constexpr QRgb window_back = 0x004040;
constexpr QRgb pale_green = 0xC0FFC0;
constexpr QRgb heading_green = 0x00FF00;
constexpr QRgb box_grey = 0xC0C0C0;

// Black, brown, red, orange, yellow, green, blue, violet, gray, white, gold, silver.
constexpr std::array<QRgb, 12> swatch_colours{
    0x000000, 0x804040, 0xFF0000, 0xFF8000, 0xFFFF00, 0x00C000,
    0x00C0C0, 0xFF00FF, 0x808080, 0xFFFFFF, 0xFFC080, 0xC0C0C0,
};

const std::array<QString, 12> colour_names{
    "Черный",  "Коричнев.", "Красный", "Оранжев.", "Желтый",  "Зеленый",
    "Голубой", "Фиолет.",   "Серый",   "Белый",    "Золотой", "Серебр.",
};

// What the layout says of a whole group of controls at once.
struct Look {
    Kind kind;
    Colour back;
    Colour fore;
    const Font* font;
    Border border;
};

const Look window_look{Kind::window, fixed(window_back), no_colour, &window_font, Border::none};
// The frames have no caption; their text colour is the workspace colour.
const Look frame_look{Kind::frame, fixed(window_back), platform(QPalette::Dark), nullptr,
                      Border::plain_box};
const Look heading_look{Kind::label, fixed(window_back), fixed(heading_green), &caption_font,
                        Border::none};
const Look option_look{Kind::option, fixed(window_back), fixed(pale_green), &caption_font,
                       Border::none};
const Look box_look{Kind::text_box, fixed(box_grey), platform(QPalette::Text), &output_font,
                    Border::none};
// Captions of the boxes and the column headers.
const Look caption_look{Kind::label, fixed(window_back), fixed(pale_green), &caption_font,
                        Border::none};
// "№ полос" and the legend have no font of their own.
const Look window_text_look{Kind::label, fixed(window_back), fixed(pale_green), &window_font,
                            Border::none};
const Look button_look{Kind::button, platform(QPalette::Button), platform(QPalette::ButtonText),
                       &output_font, Border::button};
const Look bar_look{Kind::label, fixed(0xFFFFFF), no_colour, nullptr, Border::sunken_panel};

// Shapes: the fill, then the line around it.
const Look outline_look{Kind::shape, no_colour, fixed(pale_green), nullptr, Border::line};
const Look body_look{Kind::shape, fixed(0x008000), fixed(0x00C000), nullptr, Border::line};
const Look lead_look{Kind::shape, fixed(pale_green), fixed(pale_green), nullptr, Border::line};

Look swatch_look(int index) {
    return {Kind::swatch, fixed(swatch_colours[static_cast<std::size_t>(index)]), no_colour,
            nullptr, Border::sunken_panel};
}

Control make(const Look& look, const char* name, const char* container, QRect twips, QRect pixels,
             const char* caption = "", Align align = Align::none, bool shown = true,
             bool selected = false) {
    return {name,      look.kind, container, twips, pixels,      QString::fromUtf8(caption),
            look.back, look.fore, look.font, align, look.border, shown,
            selected};
}

Control swatch(const char* name, int index, QRect twips, QRect pixels, bool shown = true) {
    return make(swatch_look(index), name, "", twips, pixels, "", Align::none, shown);
}

Control legend(const char* name, int index, QRect twips, QRect pixels) {
    Control label = make(window_text_look, name, "", twips, pixels, "", Align::left);
    label.caption = colour_names[static_cast<std::size_t>(index)];
    return label;
}

constexpr bool shown = true;
constexpr bool hidden = false;
constexpr bool selected = true;

// clang-format off
const std::vector<Control> table{
    // look, name, container, twips: left, top, width, height, pixels: x, y, w, h,
    // caption, text alignment, shown at creation, selected at creation
    make(window_look,      "Main_Window", "",       {0, 0, 6615, 6105},      {0, 0, 441, 407}),

    make(frame_look,       "Frame2",      "",       {120, 0, 2655, 1575},    {8, 0, 177, 105}),
    make(heading_look,     "Label23",     "Frame2", {120, 150, 1215, 255},   {8, 10, 81, 17},    "Элемент",       Align::left),
    make(option_look,      "Op_R",        "Frame2", {360, 480, 2175, 255},   {24, 32, 145, 17},  "Сопротивление", Align::left,   shown,  selected),
    make(option_look,      "Op_C",        "Frame2", {360, 840, 2175, 255},   {24, 56, 145, 17},  "Емкость",       Align::left),
    make(option_look,      "Op_G",        "Frame2", {360, 1200, 2175, 255},  {24, 80, 145, 17},  "Индуктивность", Align::left),
    make(frame_look,       "Frame1",      "",       {120, 1560, 2655, 855},  {8, 104, 177, 57}),
    make(heading_look,     "Label1",      "Frame1", {120, 150, 2415, 255},   {8, 10, 161, 17},   "Кол-во полос",  Align::left),
    make(option_look,      "L3_En",       "Frame1", {120, 480, 495, 255},    {8, 32, 33, 17},    "3",             Align::left),
    make(option_look,      "L4_En",       "Frame1", {975, 480, 495, 255},    {65, 32, 33, 17},   "4",             Align::left),
    make(option_look,      "L5_En",       "Frame1", {1800, 480, 495, 255},   {120, 32, 33, 17},  "5",             Align::left,   shown,  selected),

    make(box_look,         "Result",      "",       {240, 2715, 570, 270},   {16, 181, 38, 18},  "",              Align::centre),
    make(box_look,         "Ed_Izm",      "",       {840, 2715, 405, 270},   {56, 181, 27, 18},  "",              Align::right),
    make(box_look,         "Result2",     "",       {1440, 2730, 1215, 270}, {96, 182, 81, 18},  "",              Align::centre),
    make(box_look,         "R_Full",      "",       {240, 3315, 2415, 285},  {16, 221, 161, 19}, "",              Align::centre),
    make(box_look,         "Result3",     "",       {225, 4035, 1575, 285},  {15, 269, 105, 19}, "",              Align::centre),
    make(box_look,         "Result4",     "",       {225, 4635, 1575, 285},  {15, 309, 105, 19}, "",              Align::centre, hidden),

    make(caption_look,     "Label14",     "",       {240, 2520, 975, 255},   {16, 168, 65, 17},  "Номинал",       Align::left),
    make(caption_look,     "Label15",     "",       {1440, 2520, 1215, 255}, {96, 168, 81, 17},  "Множитель",     Align::left),
    make(caption_look,     "Label17",     "",       {1260, 2775, 165, 225},  {84, 185, 11, 15},  "x",             Align::centre),
    // 216 / 15 = 14.4, 3108 / 15 = 207.2, 2652 / 15 = 176.8, 3348 / 15 = 223.2
    make(caption_look,     "Label22",     "",       {216, 3108, 2436, 240},  {14, 207, 163, 16}, "то есть",       Align::centre),
    make(caption_look,     "Label16",     "",       {225, 3825, 1575, 255},  {15, 255, 105, 17}, "Допуск + -",    Align::left),
    make(caption_look,     "Result4_Txt", "",       {225, 4425, 1575, 255},  {15, 295, 105, 17}, "Напряж.",       Align::left,   hidden),

    make(button_look,      "Exit_Btn",    "",       {240, 5520, 1575, 375},  {16, 368, 105, 25}, "Exit"),

    make(outline_look,     "Shape3",      "",       {2880, 120, 3615, 5895}, {192, 8, 241, 393}),
    make(body_look,        "Shape1",      "",       {3240, 720, 2655, 735},  {216, 48, 177, 49}),
    make(lead_look,        "Shape2(1)",   "",       {3000, 1005, 375, 135},  {200, 67, 25, 9}),
    make(lead_look,        "Shape2(0)",   "",       {5640, 1005, 615, 135},  {376, 67, 41, 9}),

    make(bar_look,         "Line1",       "",       {3360, 600, 255, 975},   {224, 40, 17, 65}),
    make(bar_look,         "Line2",       "",       {3840, 600, 255, 975},   {256, 40, 17, 65}),
    make(bar_look,         "Line3",       "",       {4320, 615, 255, 975},   {288, 41, 17, 65}),
    make(bar_look,         "Line4",       "",       {4800, 600, 255, 975},   {320, 40, 17, 65}),
    make(bar_look,         "Line5",       "",       {5265, 600, 255, 975},   {351, 40, 17, 65}),

    make(caption_look,     "Label18",     "",       {3360, 240, 255, 255},   {224, 16, 17, 17},  "1",             Align::centre),
    make(caption_look,     "Label19",     "",       {3840, 240, 255, 255},   {256, 16, 17, 17},  "2",             Align::centre),
    make(caption_look,     "Label20",     "",       {4320, 240, 255, 255},   {288, 16, 17, 17},  "3",             Align::centre),
    make(caption_look,     "Lab_4",       "",       {4800, 240, 255, 255},   {320, 16, 17, 17},  "4",             Align::centre),
    make(caption_look,     "Lab_5",       "",       {5280, 240, 255, 255},   {352, 16, 17, 17},  "5",             Align::centre),
    make(window_text_look, "Label21",     "",       {5640, 240, 735, 255},   {376, 16, 49, 17},  "№ полос",       Align::left),

    // Columns 3360, 3840, 4320, 4800, 5280 twips (224, 256, 288, 320, 352 px); rows 1680 +
    // 360 r twips (112 + 24 r px), white in row 0 down to black in row 9, gold, silver.
    swatch("L1_9", 9,  {3360, 1680, 255, 255}, {224, 112, 17, 17}),
    swatch("L1_8", 8,  {3360, 2040, 255, 255}, {224, 136, 17, 17}),
    swatch("L1_7", 7,  {3360, 2400, 255, 255}, {224, 160, 17, 17}),
    swatch("L1_6", 6,  {3360, 2760, 255, 255}, {224, 184, 17, 17}),
    swatch("L1_5", 5,  {3360, 3120, 255, 255}, {224, 208, 17, 17}),
    swatch("L1_4", 4,  {3360, 3480, 255, 255}, {224, 232, 17, 17}),
    swatch("L1_3", 3,  {3360, 3840, 255, 255}, {224, 256, 17, 17}),
    swatch("L1_2", 2,  {3360, 4215, 255, 255}, {224, 281, 17, 17}), // off the rule: 4200
    swatch("L1_1", 1,  {3360, 4560, 255, 255}, {224, 304, 17, 17}),
    swatch("L1_0", 0,  {3360, 4920, 255, 255}, {224, 328, 17, 17}),

    swatch("L2_9", 9,  {3840, 1680, 255, 255}, {256, 112, 17, 17}),
    swatch("L2_8", 8,  {3840, 2040, 255, 255}, {256, 136, 17, 17}),
    swatch("L2_7", 7,  {3870, 2400, 255, 255}, {258, 160, 17, 17}), // off the rule: 3840
    swatch("L2_6", 6,  {3840, 2760, 255, 255}, {256, 184, 17, 17}),
    swatch("L2_5", 5,  {3840, 3120, 255, 255}, {256, 208, 17, 17}),
    swatch("L2_4", 4,  {3840, 3480, 255, 255}, {256, 232, 17, 17}),
    swatch("L2_3", 3,  {3840, 3840, 255, 255}, {256, 256, 17, 17}),
    swatch("L2_2", 2,  {3840, 4200, 255, 255}, {256, 280, 17, 17}),
    swatch("L2_1", 1,  {3840, 4560, 255, 255}, {256, 304, 17, 17}),
    swatch("L2_0", 0,  {3840, 4920, 255, 255}, {256, 328, 17, 17}),

    swatch("L3_9", 9,  {4320, 1680, 255, 255}, {288, 112, 17, 17}),
    swatch("L3_8", 8,  {4320, 2040, 255, 255}, {288, 136, 17, 17}),
    swatch("L3_7", 7,  {4320, 2400, 255, 255}, {288, 160, 17, 17}),
    swatch("L3_6", 6,  {4320, 2760, 255, 255}, {288, 184, 17, 17}),
    swatch("L3_5", 5,  {4320, 3120, 255, 255}, {288, 208, 17, 17}),
    swatch("L3_4", 4,  {4320, 3480, 255, 255}, {288, 232, 17, 17}),
    swatch("L3_3", 3,  {4320, 3840, 255, 255}, {288, 256, 17, 17}),
    swatch("L3_2", 2,  {4320, 4200, 255, 255}, {288, 280, 17, 17}),
    swatch("L3_1", 1,  {4320, 4560, 255, 255}, {288, 304, 17, 17}),
    swatch("L3_0", 0,  {4320, 4920, 255, 255}, {288, 328, 17, 17}),
    swatch("L3_10", 10, {4305, 5280, 255, 255}, {287, 352, 17, 17}, hidden), // off the rule: 4320
    swatch("L3_11", 11, {4320, 5640, 255, 255}, {288, 376, 17, 17}, hidden),

    swatch("L4_9", 9,  {4800, 1680, 255, 255}, {320, 112, 17, 17}),
    swatch("L4_8", 8,  {4800, 2040, 255, 255}, {320, 136, 17, 17}),
    swatch("L4_7", 7,  {4800, 2400, 255, 255}, {320, 160, 17, 17}),
    swatch("L4_6", 6,  {4800, 2760, 255, 255}, {320, 184, 17, 17}),
    swatch("L4_5", 5,  {4800, 3120, 255, 255}, {320, 208, 17, 17}),
    swatch("L4_4", 4,  {4800, 3480, 255, 255}, {320, 232, 17, 17}),
    swatch("L4_3", 3,  {4800, 3840, 255, 255}, {320, 256, 17, 17}),
    swatch("L4_2", 2,  {4800, 4200, 255, 255}, {320, 280, 17, 17}),
    swatch("L4_1", 1,  {4800, 4560, 255, 255}, {320, 304, 17, 17}),
    swatch("L4_0", 0,  {4800, 4920, 255, 255}, {320, 328, 17, 17}),
    swatch("L4_10", 10, {4800, 5280, 255, 255}, {320, 352, 17, 17}),
    swatch("L4_11", 11, {4800, 5640, 255, 255}, {320, 376, 17, 17}),

    swatch("L5_9", 9,  {5280, 1680, 255, 255}, {352, 112, 17, 17}),
    swatch("L5_8", 8,  {5280, 2040, 255, 255}, {352, 136, 17, 17}),
    swatch("L5_7", 7,  {5280, 2400, 255, 255}, {352, 160, 17, 17}),
    swatch("L5_6", 6,  {5280, 2760, 255, 255}, {352, 184, 17, 17}),
    swatch("L5_5", 5,  {5280, 3120, 255, 255}, {352, 208, 17, 17}),
    swatch("L5_4", 4,  {5280, 3480, 255, 255}, {352, 232, 17, 17}),
    swatch("L5_3", 3,  {5280, 3840, 255, 255}, {352, 256, 17, 17}),
    swatch("L5_2", 2,  {5280, 4200, 255, 255}, {352, 280, 17, 17}),
    swatch("L5_1", 1,  {5280, 4560, 255, 255}, {352, 304, 17, 17}),
    swatch("L5_0", 0,  {5280, 4920, 255, 255}, {352, 328, 17, 17}),
    swatch("L5_10", 10, {5280, 5280, 255, 255}, {352, 352, 17, 17}),
    swatch("L5_11", 11, {5280, 5640, 255, 255}, {352, 376, 17, 17}),

    legend("Label2", 9,   {5640, 1680, 855, 255}, {376, 112, 57, 17}),
    legend("Label3", 8,   {5640, 2040, 855, 255}, {376, 136, 57, 17}),
    legend("Label4", 7,   {5640, 2400, 855, 255}, {376, 160, 57, 17}),
    legend("Label5", 6,   {5640, 2760, 855, 255}, {376, 184, 57, 17}),
    legend("Label6", 5,   {5640, 3120, 855, 255}, {376, 208, 57, 17}),
    legend("Label7", 4,   {5640, 3480, 855, 255}, {376, 232, 57, 17}),
    legend("Label8", 3,   {5640, 3840, 855, 255}, {376, 256, 57, 17}),
    legend("Label9", 2,   {5640, 4200, 855, 255}, {376, 280, 57, 17}),
    legend("Label10", 1,  {5640, 4560, 855, 255}, {376, 304, 57, 17}),
    legend("Label11", 0,  {5640, 4920, 855, 255}, {376, 328, 57, 17}),
    legend("Label12", 10, {5640, 5280, 855, 255}, {376, 352, 57, 17}),
    legend("Label13", 11, {5640, 5640, 855, 255}, {376, 376, 57, 17}),
};

// The layout's stacking order, read from back to front.
const std::vector<QString> stacking{
    "Shape2(0)", "Shape2(1)", "Shape1",
    "Line1", "Line2", "Line3", "Line4", "Line5",
    "L1_0", "L1_1", "L1_2", "L1_3", "L1_4", "L1_5", "L1_6", "L1_7", "L1_8", "L1_9",
    "L2_0", "L2_1", "L2_2", "L2_3", "L2_4", "L2_5", "L2_6", "L2_7", "L2_8", "L2_9",
    "L3_0", "L3_1", "L3_2", "L3_3", "L3_4", "L3_5", "L3_6", "L3_7", "L3_8", "L3_9", "L3_10", "L3_11",
    "L4_0", "L4_1", "L4_2", "L4_3", "L4_4", "L4_5", "L4_6", "L4_7", "L4_8", "L4_9", "L4_10", "L4_11",
    "L5_0", "L5_1", "L5_2", "L5_3", "L5_4", "L5_5", "L5_6", "L5_7", "L5_8", "L5_9", "L5_10", "L5_11",
    "Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8", "Label9", "Label10",
    "Label11", "Label12", "Label13",
    "Shape3", "Label18", "Label19", "Label20", "Lab_4", "Lab_5", "Label21",
    "Label14", "Label15", "Label17", "Label22", "Label16", "Result4_Txt",
    // Windowed controls, always in front of the labels and shapes.
    "R_Full", "Frame2", "Exit_Btn", "Frame1", "Result", "Result2", "Result3", "Result4", "Ed_Izm",
};
// clang-format on

} // namespace

const std::vector<Control>& controls() {
    return table;
}

const Control* find(const QString& name) {
    for (const Control& control : table) {
        if (control.name == name) {
            return &control;
        }
    }
    return nullptr;
}

const std::vector<QString>& back_to_front() {
    return stacking;
}

const QString& colour_name(int index) {
    return colour_names.at(static_cast<std::size_t>(index));
}

QRgb swatch_colour(int index) {
    return swatch_colours.at(static_cast<std::size_t>(index));
}

QRect pixels_in_window(const Control& control) {
    if (control.container.isEmpty()) {
        return control.pixels;
    }
    return control.pixels.translated(find(control.container)->pixels.topLeft());
}

} // namespace design
