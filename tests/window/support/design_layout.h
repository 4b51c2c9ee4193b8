// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#pragma once
// Every control of the main window as the layout describes it, typed out by hand: kind,
// the pixels worked out from its place in twips (which, with its container, comes from the
// tests' layout reference, tests/reference/layout_reference.h), colours, font, text
// alignment, border, caption and initial state. Nothing here is read from the window's
// own tables; the tests compare the live widgets and the painted picture against it.

#include <QPalette>
#include <QRect>
#include <QRgb>
#include <QString>
#include <vector>

namespace design {

enum class Kind { window, label, swatch, text_box, option, frame, shape, button };

// A colour of the layout: a fixed #RRGGBB, or the platform's colour of a role.
struct Colour {
    enum class Source { none, fixed, platform };
    Source source = Source::none;
    QRgb rgb = 0;
    QPalette::ColorRole role = QPalette::NoRole;

    bool given() const { return source != Source::none; }
    // The colour as it is painted on this platform.
    QRgb resolved() const;
};

Colour fixed(QRgb rgb);
Colour platform(QPalette::ColorRole role);
inline constexpr Colour no_colour{};

// The faces the program chooses for the fonts the layout names: "Arial" and
// "MS Sans Serif" are drawn in Liberation Sans, and the window font is its regular face.
// Sizes are pixels at 96 dpi: 9 pt is 12 px, 8.25 pt is 11 px.
struct Font {
    const char* family;
    int pixel_size;
    bool bold;
};
inline constexpr Font output_font{"Liberation Sans", 12, true};
inline constexpr Font caption_font{"Liberation Sans", 11, true};
inline constexpr Font window_font{"Liberation Sans", 11, false};

enum class Align { none, left, centre, right };

enum class Border {
    none,         // nothing drawn around the control
    sunken_panel, // 1 px: top and left in the platform's Dark, bottom and right in its Light
    plain_box,    // 1 px line in the platform's Dark (the frames' workspace colour)
    line,         // shapes: 1 px line in the shape's own colour
    button,       // the platform's push-button look
};

struct Control {
    QString name;
    Kind kind;
    QString container; // empty: the window
    QRect twips;       // left, top, width, height in the design
    QRect pixels;      // at 1x, in the container; every edge is the twips edge / 15, rounded
    QString caption;   // label or button caption; empty: none
    Colour back;       // background; a shape's fill
    Colour fore;       // text colour; a shape's line
    const Font* font;  // nullptr: the control shows no text
    Align align;
    Border border;
    bool shown;    // at creation
    bool selected; // option buttons selected at creation
};

// The window first, then every control; children of a frame after their frame.
const std::vector<Control>& controls();

// The control of that name; nullptr when the layout has none.
const Control* find(const QString& name);

// Names from the back-most to the front-most control of the window: labels and shapes
// behind the text boxes, frames, option buttons and the button. A frame's own controls lie
// on it and are not listed.
const std::vector<QString>& back_to_front();

// Colour names of the legend by colour index: "Черный" ... "Белый", "Золотой", "Серебр.".
const QString& colour_name(int index);
QRgb swatch_colour(int index);

// Where the control is in the window's client area at 1x.
QRect pixels_in_window(const Control& control);

} // namespace design
