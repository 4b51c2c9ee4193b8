// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
// The window against its design: every control's kind, container, place, size,
// colours, font, alignment, border, caption and initial state, and the picture it paints.
// These tests also run at twice the scale, where every edge lies at twice its pixel.

#include "colour_column.h"
#include "design_layout.h"
#include "expected_ui.h"
#include "focus_ring.h"
#include "shape_box.h"
#include "shown_texts.h"
#include "window_driver.h"

#include <QAbstractButton>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>

using namespace Qt::StringLiterals;

namespace {

using design::Align;
using design::Border;
using design::Control;
using design::Kind;

// The scale the window is drawn at: 1, or 2 under QT_SCALE_FACTOR=2.
int scale_of(const QWidget& window) {
    const qreal ratio = window.devicePixelRatioF();
    EXPECT_TRUE(ratio == 1.0 || ratio == 2.0) << "scale " << ratio;
    return static_cast<int>(ratio);
}

// A rectangle in twips in pixels, each edge rounded to the nearest pixel.
QRect rounded_pixels(const QRect& twips) {
    const auto px = [](int t) { return static_cast<int>(std::lround(t / 15.0)); };
    const int left = px(twips.x());
    const int top = px(twips.y());
    return {left, top, px(twips.x() + twips.width()) - left, px(twips.y() + twips.height()) - top};
}

const char* class_of(Kind kind) {
    switch (kind) {
    case Kind::window:
        return "QWidget";
    case Kind::label:
        return "QLabel";
    case Kind::swatch:
        return "QAbstractButton";
    case Kind::text_box:
        return "QLineEdit";
    case Kind::option:
        return "QRadioButton";
    case Kind::frame:
        return "QFrame";
    case Kind::shape:
        return "Shape_Box";
    case Kind::button:
        return "QPushButton";
    }
    return "";
}

// The background and text colour the control is painted with.
std::pair<QRgb, QRgb> colours_of(const QWidget* widget, Kind kind) {
    QPalette::ColorRole back = QPalette::Window;
    QPalette::ColorRole fore = QPalette::WindowText;
    if (kind == Kind::text_box) {
        back = QPalette::Base;
        fore = QPalette::Text;
    } else if (kind == Kind::button) {
        back = QPalette::Button;
        fore = QPalette::ButtonText;
    } else if (const auto* shape = qobject_cast<const Shape_Box*>(widget)) {
        return {shape->fill_colour().value_or(QColor()).rgb() & 0xFFFFFF,
                shape->border_colour().rgb() & 0xFFFFFF};
    }
    return {widget->palette().color(back).rgb() & 0xFFFFFF,
            widget->palette().color(fore).rgb() & 0xFFFFFF};
}

Qt::Alignment horizontal(Align align) {
    switch (align) {
    case Align::left:
        return Qt::AlignLeft;
    case Align::centre:
        return Qt::AlignHCenter;
    case Align::right:
        return Qt::AlignRight;
    case Align::none:
        break;
    }
    return {};
}

Qt::Alignment horizontal_alignment_of(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        return label->alignment() & Qt::AlignHorizontal_Mask;
    }
    if (const auto* box = qobject_cast<const QLineEdit*>(widget)) {
        return box->alignment() & Qt::AlignHorizontal_Mask;
    }
    // An option button draws its mark on the left and its caption after it.
    return widget->layoutDirection() == Qt::LeftToRight ? Qt::AlignLeft : Qt::AlignRight;
}

void expect_border(const QWidget* widget, const Control& c) {
    const std::string name = c.name.toStdString();
    const auto* frame = qobject_cast<const QFrame*>(widget);
    if (c.kind == Kind::swatch) {
        // A swatch paints its own rim; its pixels are checked in the picture.
        EXPECT_TRUE(qobject_cast<const QAbstractButton*>(widget)->isCheckable()) << name;
        return;
    }
    switch (c.border) {
    case Border::sunken_panel:
    case Border::plain_box:
        ASSERT_NE(frame, nullptr) << name;
        EXPECT_EQ(frame->frameShape(), c.border == Border::plain_box ? QFrame::Box : QFrame::Panel)
            << name;
        EXPECT_EQ(frame->frameShadow(),
                  c.border == Border::plain_box ? QFrame::Plain : QFrame::Sunken)
            << name;
        EXPECT_EQ(frame->lineWidth(), 1) << name;
        break;
    case Border::none:
        if (const auto* box = qobject_cast<const QLineEdit*>(widget)) {
            EXPECT_FALSE(box->hasFrame()) << name;
        } else if (frame) {
            EXPECT_EQ(frame->frameShape(), QFrame::NoFrame) << name;
        }
        break;
    case Border::button:
        EXPECT_FALSE(qobject_cast<const QPushButton*>(widget)->isFlat()) << name;
        break;
    case Border::line: // drawn by the shape; its pixels are checked in the picture
        break;
    }
}

QWidget* widget_of(Window_Driver& ui, const Control& c) {
    return c.kind == Kind::window ? &ui.window() : ui.window().control(c.name);
}

TEST(Design_Layout, EveryControlHasItsDesignedKindPlaceColoursFontAlignmentBorderAndState) {
    Window_Driver ui;
    const int scale = scale_of(ui.window());
    for (const Control& c : design::controls()) {
        const std::string name = c.name.toStdString();
        // The reference itself: its pixels are its twips divided by 15, edges rounded.
        ASSERT_EQ(c.pixels, rounded_pixels(c.twips)) << name << " in the design table";
        const QWidget* widget = widget_of(ui, c);
        ASSERT_NE(widget, nullptr) << "no control " << name;
        EXPECT_TRUE(widget->inherits(class_of(c.kind)))
            << name << " is a " << widget->metaObject()->className();
        if (c.kind != Kind::window) {
            const QString container = c.container.isEmpty() ? u"Main_Window"_s : c.container;
            const QWidget* holder = widget->parentWidget();
            // A swatch lies in the colour column of its band, which lies in the window.
            if (c.kind == Kind::swatch) {
                EXPECT_TRUE(holder->inherits("Colour_Column")) << name;
                EXPECT_EQ(holder->objectName(), u"Column"_s + c.name.mid(1, 1)) << name;
                holder = holder->parentWidget();
            }
            EXPECT_EQ(holder->objectName(), container) << name;
            EXPECT_EQ(widget->mapTo(holder, QPoint(0, 0)), c.pixels.topLeft()) << name;
        }
        EXPECT_EQ(widget->geometry().size(), c.pixels.size()) << name;
        // Device pixels: the window's scale applies to every edge alike.
        const QRect in_window = design::pixels_in_window(c);
        const QRect device(widget->mapTo(&ui.window(), QPoint(0, 0)) * scale,
                           widget->size() * scale);
        EXPECT_EQ(device, QRect(in_window.topLeft() * scale, in_window.size() * scale)) << name;

        EXPECT_EQ(c.kind == Kind::window ? widget->isVisible() : widget->isVisibleTo(&ui.window()),
                  c.shown)
            << name;
        if (const auto* option = qobject_cast<const QRadioButton*>(widget)) {
            EXPECT_EQ(option->isChecked(), c.selected) << name;
        }
        if (c.kind != Kind::window) {
            EXPECT_EQ(caption_of(widget), c.caption) << name;
        }

        const auto [back, fore] = colours_of(widget, c.kind);
        if (c.back.given()) {
            EXPECT_EQ(hex(back), hex(c.back.resolved())) << name << " background";
        }
        if (c.fore.given()) {
            EXPECT_EQ(hex(fore), hex(c.fore.resolved())) << name << " text or line colour";
        }

        if (c.font) {
            const QFontInfo used(widget->font());
            EXPECT_EQ(used.family(), QString::fromLatin1(c.font->family)) << name;
            EXPECT_EQ(used.pixelSize(), c.font->pixel_size) << name;
            EXPECT_EQ(used.weight(), c.font->bold ? QFont::Bold : QFont::Normal) << name;
            EXPECT_FALSE(used.italic() || used.underline() || used.strikeOut()) << name;
            // Drawn at full width: only an output text too wide for its box is condensed.
            EXPECT_TRUE(widget->font().stretch() == 0 || widget->font().stretch() == 100)
                << name << " stretch " << widget->font().stretch();
        }
        if (c.align != Align::none) {
            EXPECT_EQ(horizontal_alignment_of(widget), horizontal(c.align)) << name;
        }
        expect_border(widget, c);
    }
    // Nothing more on the window than the layout has. The colour columns' keyboard stops
    // and the focus ring are not drawn controls: they paint nothing while the mouse is used.
    int named = 0;
    for (const QWidget* child : ui.window().findChildren<QWidget*>()) {
        if (qobject_cast<const Colour_Column*>(child) || qobject_cast<const Focus_Ring*>(child)) {
            continue;
        }
        if (!child->objectName().isEmpty() && !child->objectName().startsWith(u"qt_"_s)) {
            ++named;
            EXPECT_NE(design::find(child->objectName()), nullptr)
                << "control missing from the design table: " << child->objectName().toStdString();
        }
    }
    EXPECT_EQ(named, static_cast<int>(design::controls().size()) - 1);
}

// ---- The painted picture --------------------------------------------------------------

// What the window should look like where no text is drawn, painted from the design
// layout alone, and which of its pixels to compare: text, the option marks and the button
// are left out here and their ink is checked separately.
struct Reference {
    QImage picture;
    QImage compared; // white where the picture is compared
};

class Reference_Painter {
public:
    Reference_Painter(Reference& reference, int scale)
        : picture_(&reference.picture), compared_(&reference.compared) {
        picture_.scale(scale, scale);
        compared_.scale(scale, scale);
    }

    void fill(const QRect& r, QRgb colour) {
        picture_.fillRect(r, QColor::fromRgb(colour));
        compare(r, true);
    }
    void outline(const QRect& r, QRgb colour) {
        fill({r.left(), r.top(), r.width(), 1}, colour);
        fill({r.left(), r.bottom(), r.width(), 1}, colour);
        fill({r.left(), r.top(), 1, r.height()}, colour);
        fill({r.right(), r.top(), 1, r.height()}, colour);
    }
    void compare(const QRect& r, bool yes) { compared_.fillRect(r, yes ? Qt::white : Qt::black); }

    void paint(const Control& c, const QRect& r) {
        const QRgb back = c.back.given() ? c.back.resolved() : 0;
        const QRgb dark = design::platform(QPalette::Dark).resolved();
        const QRgb light = design::platform(QPalette::Light).resolved();
        switch (c.kind) {
        case Kind::shape:
            if (c.back.given()) {
                fill(r.adjusted(1, 1, -1, -1), back);
            }
            outline(r, c.fore.resolved());
            return;
        case Kind::frame:
            fill(r, back);
            outline(r, dark);
            return;
        case Kind::text_box:
            // Only the rim: inside it lies the text.
            fill(r, back);
            compare(r.adjusted(1, 1, -1, -1), false);
            return;
        case Kind::option:
        case Kind::button:
            compare(r, false);
            return;
        case Kind::label:
        case Kind::swatch:
        case Kind::window:
            break;
        }
        if (c.border == Border::sunken_panel) {
            fill(r, light);
            fill({r.left(), r.top(), r.width() - 1, r.height() - 1}, dark);
            fill(r.adjusted(1, 1, -1, -1), back);
            // Where the dark and light sides meet, the style decides at each scale.
            compare({r.right(), r.top(), 1, 1}, false);
            compare({r.left(), r.bottom(), 1, 1}, false);
        } else {
            fill(r, back);
        }
        if (!c.caption.isEmpty()) {
            compare(r, false);
        }
    }

private:
    QPainter picture_;
    QPainter compared_;
};

using Shown_Set = std::map<QString, bool>;

Shown_Set initially_shown() {
    Shown_Set shown;
    for (const Control& c : design::controls()) {
        shown[c.name] = c.shown;
    }
    return shown;
}

Reference paint_reference(const Shown_Set& shown, int scale) {
    const QSize size = design::controls().front().pixels.size() * scale;
    Reference reference{QImage(size, QImage::Format_RGB32), QImage(size, QImage::Format_RGB32)};
    Reference_Painter painter(reference, scale);
    const Control& window = design::controls().front();
    painter.fill(window.pixels, window.back.resolved());
    for (const QString& name : design::back_to_front()) {
        const Control& c = *design::find(name);
        if (!shown.at(name)) {
            continue;
        }
        painter.paint(c, design::pixels_in_window(c));
        // A frame's own controls lie on it.
        for (const Control& child : design::controls()) {
            if (child.container == name && shown.at(child.name)) {
                painter.paint(child, design::pixels_in_window(child));
            }
        }
    }
    return reference;
}

// The front-most shown control at a point of the window, for failure messages.
QString control_at(const Shown_Set& shown, QPoint at) {
    QString found = u"the window"_s;
    for (const QString& name : design::back_to_front()) {
        for (const Control& c : design::controls()) {
            const QRect r = design::pixels_in_window(c);
            const bool hollow =
                c.kind == Kind::shape && !c.back.given() && r.adjusted(1, 1, -1, -1).contains(at);
            if ((c.name == name || c.container == name) && shown.at(c.name) && r.contains(at) &&
                !hollow) {
                found = c.name;
            }
        }
    }
    return found;
}

void expect_painted_as_designed(Window_Driver& ui, const Shown_Set& shown, const char* when) {
    const int scale = scale_of(ui.window());
    const QImage actual = ui.picture();
    const Reference reference = paint_reference(shown, scale);
    ASSERT_EQ(actual.size(), reference.picture.size()) << when;
    int wrong = 0;
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            if (qRed(reference.compared.pixel(x, y)) == 0) {
                continue;
            }
            const QRgb want = reference.picture.pixel(x, y) & 0xFFFFFF;
            const QRgb got = actual.pixel(x, y) & 0xFFFFFF;
            if (want != got && ++wrong <= 12) {
                const QPoint at(x / scale, y / scale);
                ADD_FAILURE() << when << ": pixel " << x << "," << y << " (" << at.x() << ","
                              << at.y() << " at 1x, " << control_at(shown, at).toStdString()
                              << ") is " << hex(got).toStdString() << ", designed "
                              << hex(want).toStdString();
            }
        }
    }
    EXPECT_EQ(wrong, 0) << when << ": pixels unlike the design";
}

// Where a control draws its caption or text.
QRect text_room(const QWidget* widget) {
    QStyleOptionButton option;
    option.initFrom(widget);
    if (qobject_cast<const QRadioButton*>(widget)) {
        return widget->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, widget);
    }
    if (qobject_cast<const QPushButton*>(widget)) {
        return widget->style()->subElementRect(QStyle::SE_PushButtonContents, &option, widget);
    }
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        return label->contentsRect();
    }
    return widget->rect();
}

// How far a pixel lies from the background towards the ink colour, channel by channel:
// 0 is background, 1 is ink. Only channels in which the two differ clearly count.
std::pair<double, double> coverage(QRgb pixel, QRgb back, QRgb ink) {
    double low = 1e9;
    double high = -1e9;
    for (const int shift : {16, 8, 0}) {
        const auto channel = [shift](QRgb rgb) { return int(rgb >> shift) & 0xFF; };
        const int span = channel(ink) - channel(back);
        if (std::abs(span) >= 0x30) {
            const double a = double(channel(pixel) - channel(back)) / span;
            low = std::min(low, a);
            high = std::max(high, a);
        }
    }
    return {low, high};
}

// The text is painted in its design colour: every pixel of it is the background blended
// with that colour (anti-aliasing mixes all channels alike), and its strongest strokes
// come close to the colour itself.
void expect_ink(QWidget* widget, const Control& c) {
    const std::string name = c.name.toStdString();
    const QImage painted =
        widget->grab(text_room(widget)).toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb ink = c.fore.resolved();
    const QRgb back = c.back.resolved();
    const bool flat = c.kind != Kind::button; // a button has its own shading
    double strongest = 0;
    int foreign = 0;
    QRgb first_foreign = 0;
    for (int y = 0; y < painted.height(); ++y) {
        for (int x = 0; x < painted.width(); ++x) {
            const QRgb p = painted.pixel(x, y);
            if ((p & 0xFFFFFF) == ink) {
                strongest = 1;
                continue;
            }
            if (!flat) {
                continue;
            }
            const auto [low, high] = coverage(p, back, ink);
            if (low < -0.02 || high > 1.02 || high - low > 0.08) {
                first_foreign = foreign++ == 0 ? p : first_foreign;
            } else {
                strongest = std::max(strongest, low);
            }
        }
    }
    EXPECT_GE(strongest, c.font && c.font->bold ? 0.98 : 0.9)
        << name << ": its text is not drawn in " << hex(ink).toStdString();
    EXPECT_EQ(foreign, 0) << name << ": " << hex(first_foreign).toStdString() << " is no blend of "
                          << hex(ink).toStdString() << " on " << hex(back).toStdString();
}

void expect_every_text_inked(Window_Driver& ui, const Shown_Set& shown) {
    for (const Control& c : design::controls()) {
        QWidget* widget = widget_of(ui, c);
        const bool has_text = !c.caption.isEmpty() || c.kind == Kind::text_box;
        if (has_text && shown.at(c.name) && widget) {
            expect_ink(widget, c);
        }
    }
}

TEST(Design_Layout, PaintsEveryEdgeFillAndTextInItsDesignedPlaceAndColour) {
    Window_Driver ui;
    const Shown_Set at_start = initially_shown();
    expect_painted_as_designed(ui, at_start, "at start");
    expect_every_text_inked(ui, at_start);

    // Three-band capacitance shows what is hidden at start: the voltage field and the gold
    // and silver of column 3.
    ui.click("Op_C");
    ui.click("L3_En");
    Shown_Set capacitance_3 = at_start;
    for (const auto& [name, visible] :
         expected::visibility(expected::row(Elem_Kind::capacitance, 3))) {
        capacitance_3[name] = visible;
    }
    expect_painted_as_designed(ui, capacitance_3, "with three-band capacitance");
    expect_every_text_inked(ui, capacitance_3);
}

} // namespace
