// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#include "design_layout.h"

#include "colour_reference.h"
#include "layout_reference.h"

#include <QGuiApplication>
#include <array>

using namespace Qt::StringLiterals;

namespace design {

// A platform colour is looked up in the application palette at the time of the call, so it follows
// the palette then in force. QColor::rgb() sets the alpha byte to 0xFF; the mask clears it, so
// that the value has the plain 0xRRGGBB form. A colour without a source comes back as its default
// rgb of 0, the same value as black, and only given() tells the two apart.
QRgb Colour::resolved() const {
    if (source == Source::platform) {
        return QGuiApplication::palette().color(role).rgb() & 0xFFFFFF;
    }
    return rgb;
}

Colour fixed(QRgb rgb) {
    return {Colour::Source::fixed, rgb, QPalette::NoRole};
}

// The 0 only fills the rgb field; resolved() ignores it for this source and goes by the role.
Colour platform(QPalette::ColorRole role) {
    return {Colour::Source::platform, 0, role};
}

namespace {

namespace window_colour = reference::window_colour;
constexpr QRgb window_back = window_colour::background;
constexpr QRgb pale_green = window_colour::caption_text;
constexpr QRgb heading_green = window_colour::heading_text;
constexpr QRgb box_grey = window_colour::box_grey;

// The legend's captions, by colour index.
const std::array<QString, 12> colour_names = [] {
    // Filled once, before the table below, whose legend rows copy their captions from here.
    std::array<QString, 12> names;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The legend is a string view, which need not end in a null character, so its length is
        // passed along with its data.
        const std::string_view legend = reference::colours[i].legend;
        names[i] = QString::fromUtf8(legend.data(), static_cast<qsizetype>(legend.size()));
    }
    return names;
}();

// What the layout says of a whole group of controls at once.
struct Look {
    // make() copies these fields unchanged into a Control, so a change to one look reaches all the
    // rows that use it.
    Kind kind;
    Colour back;
    Colour fore;
    // Points at one of the font constants in the header, which live as long as the program; null
    // for a look without text.
    const Font* font;
    Border border;
};

// The window has a font but no text colour of its own.
const Look window_look{Kind::window, fixed(window_back), no_colour, &window_font, Border::none};
// The frames have no caption; their text colour is the workspace colour.
const Look frame_look{Kind::frame, fixed(window_back), platform(QPalette::Dark), nullptr,
                      Border::plain_box};
// Differs from the caption look below only in its text colour.
const Look heading_look{Kind::label, fixed(window_back), fixed(heading_green), &caption_font,
                        Border::none};
const Look option_look{Kind::option, fixed(window_back), fixed(pale_green), &caption_font,
                       Border::none};
// The background is fixed but the text colour is the platform's, so the contrast between them
// depends on the palette.
const Look box_look{Kind::text_box, fixed(box_grey), platform(QPalette::Text), &output_font,
                    Border::none};
// Captions of the boxes and the column headers.
const Look caption_look{Kind::label, fixed(window_back), fixed(pale_green), &caption_font,
                        Border::none};
// "№ полос" and the legend have no font of their own.
const Look window_text_look{Kind::label, fixed(window_back), fixed(pale_green), &window_font,
                            Border::none};
// Both colours come from the palette, so neither has a value until resolved() is called.
const Look button_look{Kind::button, platform(QPalette::Button), platform(QPalette::ButtonText),
                       &output_font, Border::button};
// The bars start out in the white swatch's colour, which matches a first picture of five white
// bands.
const Look bar_look{Kind::label, fixed(reference::swatch_rgb[reference::white]), no_colour, nullptr,
                    Border::sunken_panel};

// Shapes: the fill, then the line around it.
const Look outline_look{Kind::shape, no_colour, fixed(window_colour::outline), nullptr,
                        Border::line};
// Fill and line have different colours here, so the body shows an outline.
const Look body_look{Kind::shape, fixed(window_colour::body_fill),
                     fixed(window_colour::body_border), nullptr, Border::line};
// Fill and line share one colour, so a lead looks like a solid bar with no visible edge.
const Look lead_look{Kind::shape, fixed(window_colour::lead), fixed(window_colour::lead), nullptr,
                     Border::line};

// The index picks the background from the reference's swatch colours: 0 to 9 for the digits, 10
// for gold and 11 for silver.
Look swatch_look(int index) {
    return {Kind::swatch, fixed(reference::swatch_rgb[static_cast<std::size_t>(index)]), no_colour,
            nullptr, Border::sunken_panel};
}

// The container and the twips come from the tests' layout reference; the pixels here are
// worked out from them by hand.
Control make(const Look& look, const char* name, QRect pixels, const char* caption = "",
             Align align = Align::none, bool shown = true, bool selected = false) {
    const reference::Placed* place = reference::placed(name);
    Q_ASSERT(place);
    const QRect twips(place->left, place->top, place->width, place->height);
    const QString container =
        QString::fromUtf8(place->container.data(), static_cast<qsizetype>(place->container.size()));
    return {QString::fromLatin1(name),
            look.kind,
            container,
            twips,
            pixels,
            QString::fromUtf8(caption),
            look.back,
            look.fore,
            look.font,
            align,
            look.border,
            shown,
            selected};
}

// Swatches carry no caption, and none of them starts out selected; only the hidden ones need the
// last argument.
Control swatch(const char* name, int index, QRect pixels, bool shown = true) {
    return make(swatch_look(index), name, pixels, "", Align::none, shown);
}

// The caption is filled in after make() because it comes from the colour names by index, so the
// legend rows in the table need no typed text.
Control legend(const char* name, int index, QRect pixels) {
    Control label = make(window_text_look, name, pixels, "", Align::left);
    label.caption = colour_names[static_cast<std::size_t>(index)];
    return label;
}

// Names for make()'s two trailing flags, so that a row reads as words. The first two are for the
// shown argument and the third is for selected; a row that leaves them out is shown and not
// selected.
constexpr bool shown = true;
constexpr bool hidden = false;
constexpr bool selected = true;

// clang-format off
const std::vector<Control> table{
    // look, name, pixels in the container: x, y, w, h, caption, text alignment, shown at
    // creation, selected at creation
    make(window_look,      "Main_Window", {0, 0, 441, 407}),

    make(frame_look,       "Frame2",      {8, 0, 177, 105}),
    make(heading_look,     "Label23",     {8, 10, 81, 17},    "Элемент",       Align::left),
    make(option_look,      "Op_R",        {24, 32, 145, 17},  "Сопротивление", Align::left,   shown,  selected),
    make(option_look,      "Op_C",        {24, 56, 145, 17},  "Емкость",       Align::left),
    make(option_look,      "Op_G",        {24, 80, 145, 17},  "Индуктивность", Align::left),
    make(frame_look,       "Frame1",      {8, 104, 177, 57}),
    make(heading_look,     "Label1",      {8, 10, 161, 17},   "Кол-во полос",  Align::left),
    make(option_look,      "L3_En",       {8, 32, 33, 17},    "3",             Align::left),
    make(option_look,      "L4_En",       {65, 32, 33, 17},   "4",             Align::left),
    make(option_look,      "L5_En",       {120, 32, 33, 17},  "5",             Align::left,   shown,  selected),

    make(box_look,         "Result",      {16, 181, 38, 18},  "",              Align::centre),
    make(box_look,         "Ed_Izm",      {56, 181, 27, 18},  "",              Align::right),
    make(box_look,         "Result2",     {96, 182, 81, 18},  "",              Align::centre),
    make(box_look,         "R_Full",      {16, 221, 161, 19}, "",              Align::centre),
    make(box_look,         "Result3",     {15, 269, 105, 19}, "",              Align::centre),
    make(box_look,         "Result4",     {15, 309, 105, 19}, "",              Align::centre, hidden),

    make(caption_look,     "Label14",     {16, 168, 65, 17},  "Номинал",       Align::left),
    make(caption_look,     "Label15",     {96, 168, 81, 17},  "Множитель",     Align::left),
    make(caption_look,     "Label17",     {84, 185, 11, 15},  "x",             Align::centre),
    // 216 / 15 = 14.4, 3108 / 15 = 207.2, 2652 / 15 = 176.8, 3348 / 15 = 223.2
    make(caption_look,     "Label22",     {14, 207, 163, 16}, "то есть",       Align::centre),
    make(caption_look,     "Label16",     {15, 255, 105, 17}, "Допуск + -",    Align::left),
    make(caption_look,     "Result4_Txt", {15, 295, 105, 17}, "Напряж.",       Align::left,   hidden),

    make(button_look,      "Exit_Btn",    {16, 368, 105, 25}, "Exit"),

    make(outline_look,     "Shape3",      {192, 8, 241, 393}),
    make(body_look,        "Shape1",      {216, 48, 177, 49}),
    make(lead_look,        "Shape2(1)",   {200, 67, 25, 9}),
    make(lead_look,        "Shape2(0)",   {376, 67, 41, 9}),

    make(bar_look,         "Line1",       {224, 40, 17, 65}),
    make(bar_look,         "Line2",       {256, 40, 17, 65}),
    make(bar_look,         "Line3",       {288, 41, 17, 65}),
    make(bar_look,         "Line4",       {320, 40, 17, 65}),
    make(bar_look,         "Line5",       {351, 40, 17, 65}),

    make(caption_look,     "Label18",     {224, 16, 17, 17},  "1",             Align::centre),
    make(caption_look,     "Label19",     {256, 16, 17, 17},  "2",             Align::centre),
    make(caption_look,     "Label20",     {288, 16, 17, 17},  "3",             Align::centre),
    make(caption_look,     "Lab_4",       {320, 16, 17, 17},  "4",             Align::centre),
    make(caption_look,     "Lab_5",       {352, 16, 17, 17},  "5",             Align::centre),
    make(window_text_look, "Label21",     {376, 16, 49, 17},  "№ полос",       Align::left),

    // Columns 3360, 3840, 4320, 4800, 5280 twips (224, 256, 288, 320, 352 px); rows 1680 +
    // 360 r twips (112 + 24 r px), white in row 0 down to black in row 9, gold, silver.
    swatch("L1_9", 9,  {224, 112, 17, 17}),
    swatch("L1_8", 8,  {224, 136, 17, 17}),
    swatch("L1_7", 7,  {224, 160, 17, 17}),
    swatch("L1_6", 6,  {224, 184, 17, 17}),
    swatch("L1_5", 5,  {224, 208, 17, 17}),
    swatch("L1_4", 4,  {224, 232, 17, 17}),
    swatch("L1_3", 3,  {224, 256, 17, 17}),
    swatch("L1_2", 2,  {224, 281, 17, 17}), // off the rule: 4200
    swatch("L1_1", 1,  {224, 304, 17, 17}),
    swatch("L1_0", 0,  {224, 328, 17, 17}),

    swatch("L2_9", 9,  {256, 112, 17, 17}),
    swatch("L2_8", 8,  {256, 136, 17, 17}),
    swatch("L2_7", 7,  {258, 160, 17, 17}), // off the rule: 3840
    swatch("L2_6", 6,  {256, 184, 17, 17}),
    swatch("L2_5", 5,  {256, 208, 17, 17}),
    swatch("L2_4", 4,  {256, 232, 17, 17}),
    swatch("L2_3", 3,  {256, 256, 17, 17}),
    swatch("L2_2", 2,  {256, 280, 17, 17}),
    swatch("L2_1", 1,  {256, 304, 17, 17}),
    swatch("L2_0", 0,  {256, 328, 17, 17}),

    swatch("L3_9", 9,  {288, 112, 17, 17}),
    swatch("L3_8", 8,  {288, 136, 17, 17}),
    swatch("L3_7", 7,  {288, 160, 17, 17}),
    swatch("L3_6", 6,  {288, 184, 17, 17}),
    swatch("L3_5", 5,  {288, 208, 17, 17}),
    swatch("L3_4", 4,  {288, 232, 17, 17}),
    swatch("L3_3", 3,  {288, 256, 17, 17}),
    swatch("L3_2", 2,  {288, 280, 17, 17}),
    swatch("L3_1", 1,  {288, 304, 17, 17}),
    swatch("L3_0", 0,  {288, 328, 17, 17}),
    swatch("L3_10", 10, {287, 352, 17, 17}, hidden), // off the rule: 4320
    swatch("L3_11", 11, {288, 376, 17, 17}, hidden),

    swatch("L4_9", 9,  {320, 112, 17, 17}),
    swatch("L4_8", 8,  {320, 136, 17, 17}),
    swatch("L4_7", 7,  {320, 160, 17, 17}),
    swatch("L4_6", 6,  {320, 184, 17, 17}),
    swatch("L4_5", 5,  {320, 208, 17, 17}),
    swatch("L4_4", 4,  {320, 232, 17, 17}),
    swatch("L4_3", 3,  {320, 256, 17, 17}),
    swatch("L4_2", 2,  {320, 280, 17, 17}),
    swatch("L4_1", 1,  {320, 304, 17, 17}),
    swatch("L4_0", 0,  {320, 328, 17, 17}),
    swatch("L4_10", 10, {320, 352, 17, 17}),
    swatch("L4_11", 11, {320, 376, 17, 17}),

    swatch("L5_9", 9,  {352, 112, 17, 17}),
    swatch("L5_8", 8,  {352, 136, 17, 17}),
    swatch("L5_7", 7,  {352, 160, 17, 17}),
    swatch("L5_6", 6,  {352, 184, 17, 17}),
    swatch("L5_5", 5,  {352, 208, 17, 17}),
    swatch("L5_4", 4,  {352, 232, 17, 17}),
    swatch("L5_3", 3,  {352, 256, 17, 17}),
    swatch("L5_2", 2,  {352, 280, 17, 17}),
    swatch("L5_1", 1,  {352, 304, 17, 17}),
    swatch("L5_0", 0,  {352, 328, 17, 17}),
    swatch("L5_10", 10, {352, 352, 17, 17}),
    swatch("L5_11", 11, {352, 376, 17, 17}),

    legend("Label2", 9,   {376, 112, 57, 17}),
    legend("Label3", 8,   {376, 136, 57, 17}),
    legend("Label4", 7,   {376, 160, 57, 17}),
    legend("Label5", 6,   {376, 184, 57, 17}),
    legend("Label6", 5,   {376, 208, 57, 17}),
    legend("Label7", 4,   {376, 232, 57, 17}),
    legend("Label8", 3,   {376, 256, 57, 17}),
    legend("Label9", 2,   {376, 280, 57, 17}),
    legend("Label10", 1,  {376, 304, 57, 17}),
    legend("Label11", 0,  {376, 328, 57, 17}),
    legend("Label12", 10, {376, 352, 57, 17}),
    legend("Label13", 11, {376, 376, 57, 17}),
};

// The layout's stacking order, read from back to front.
const std::vector<QString> stacking{
    u"Shape2(0)"_s, u"Shape2(1)"_s, u"Shape1"_s,
    u"Line1"_s, u"Line2"_s, u"Line3"_s, u"Line4"_s, u"Line5"_s,
    u"L1_0"_s, u"L1_1"_s, u"L1_2"_s, u"L1_3"_s, u"L1_4"_s, u"L1_5"_s, u"L1_6"_s, u"L1_7"_s, u"L1_8"_s, u"L1_9"_s,
    u"L2_0"_s, u"L2_1"_s, u"L2_2"_s, u"L2_3"_s, u"L2_4"_s, u"L2_5"_s, u"L2_6"_s, u"L2_7"_s, u"L2_8"_s, u"L2_9"_s,
    u"L3_0"_s, u"L3_1"_s, u"L3_2"_s, u"L3_3"_s, u"L3_4"_s, u"L3_5"_s, u"L3_6"_s, u"L3_7"_s, u"L3_8"_s, u"L3_9"_s, u"L3_10"_s, u"L3_11"_s,
    u"L4_0"_s, u"L4_1"_s, u"L4_2"_s, u"L4_3"_s, u"L4_4"_s, u"L4_5"_s, u"L4_6"_s, u"L4_7"_s, u"L4_8"_s, u"L4_9"_s, u"L4_10"_s, u"L4_11"_s,
    u"L5_0"_s, u"L5_1"_s, u"L5_2"_s, u"L5_3"_s, u"L5_4"_s, u"L5_5"_s, u"L5_6"_s, u"L5_7"_s, u"L5_8"_s, u"L5_9"_s, u"L5_10"_s, u"L5_11"_s,
    u"Label2"_s, u"Label3"_s, u"Label4"_s, u"Label5"_s, u"Label6"_s, u"Label7"_s, u"Label8"_s, u"Label9"_s, u"Label10"_s,
    u"Label11"_s, u"Label12"_s, u"Label13"_s,
    u"Shape3"_s, u"Label18"_s, u"Label19"_s, u"Label20"_s, u"Lab_4"_s, u"Lab_5"_s, u"Label21"_s,
    u"Label14"_s, u"Label15"_s, u"Label17"_s, u"Label22"_s, u"Label16"_s, u"Result4_Txt"_s,
    // Windowed controls, always in front of the labels and shapes.
    u"R_Full"_s, u"Frame2"_s, u"Exit_Btn"_s, u"Frame1"_s, u"Result"_s, u"Result2"_s, u"Result3"_s, u"Result4"_s, u"Ed_Izm"_s,
};
// clang-format on

} // namespace

// The reference is to the one constant table, so it and the pointers from find() stay valid while
// the program runs.
const std::vector<Control>& controls() {
    return table;
}

// Compares whole names, case included, and walks the table from the front, so the first match
// would win if a name occurred twice.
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

// at() throws std::out_of_range for an index beyond 11. A negative index turns into a huge
// unsigned number in the cast and throws as well.
const QString& colour_name(int index) {
    return colour_names.at(static_cast<std::size_t>(index));
}

// Checked by at() in the same way, against the size of the reference's colour array.
QRgb swatch_colour(int index) {
    return reference::swatch_rgb.at(static_cast<std::size_t>(index));
}

// Adds the container's position once, which is enough for frames that lie directly in the window;
// a frame inside another frame would need the step repeated. A control at 24, 32 in a frame at 8,
// 0 ends up at 32, 32 with its size unchanged.
QRect pixels_in_window(const Control& control) {
    if (control.container.isEmpty()) {
        return control.pixels;
    }
    // The result of find() is used without a null check, so a container named by the layout
    // reference must have its own row in the table.
    return control.pixels.translated(find(control.container)->pixels.topLeft());
}

} // namespace design
