// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#include "control_factory.h"

#include "choice_group.h"
#include "colour_column.h"
#include "fixed_palette.h"
#include "fonts.h"
#include "form_layout.h"
#include "option_button.h"
#include "output_box.h"
#include "shape_box.h"
#include "swatch.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

QColor colour_of(std::uint32_t value) {
    // The workspace value marks a palette role, not an RGB colour, so it is caught before the
    // conversion below.
    if (value == colour::workspace) {
        return light_desktop_palette().color(QPalette::Dark);
    }
    return QColor::fromRgb(static_cast<QRgb>(value));
}

Qt::Alignment horizontal(Align align) {
    switch (align) {
    case Align::centre:
        return Qt::AlignHCenter;
    case Align::right:
        return Qt::AlignRight;
    case Align::left:
        break;
    }
    return Qt::AlignLeft;
}

QRect geometry_of(const Control_Row& row) {
    return twips_to_pixels(row.left, row.top, row.width, row.height);
}

QString qstring(std::string_view text) {
    // The size is passed along because a string_view need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Starts from the widget's present palette, so a colour of none leaves that role as it was.
void set_colours(QWidget* widget, const Control_Row& row, QPalette::ColorRole back_role) {
    QPalette pal = widget->palette();
    if (row.back != colour::none) {
        pal.setColor(back_role, colour_of(row.back));
        if (back_role == QPalette::Window) {
            // Buttons fill their background from the Button role.
            pal.setColor(QPalette::Button, colour_of(row.back));
            // A plain child widget does not paint its Window colour by itself. Without a back
            // colour this stays unset, and the container can show through.
            widget->setAutoFillBackground(true);
        }
    }
    if (row.fore != colour::none) {
        pal.setColor(QPalette::WindowText, colour_of(row.fore));
        pal.setColor(QPalette::ButtonText, colour_of(row.fore));
    }
    widget->setPalette(pal);
}

QWidget* make_label(const Control_Row& row, QWidget* container) {
    auto* label = new QLabel(container);
    label->setGeometry(geometry_of(row));
    if (row.border) {
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setLineWidth(1);
    }
    label->setAlignment(horizontal(row.align) | Qt::AlignTop);
    set_colours(label, row, QPalette::Window);
    if (!row.caption.empty()) {
        const QFont font = font_for(row.font);
        const QString caption = qstring(row.caption);
        // The border has to be set by now, because contentsRect leaves out the frame: a bordered
        // label 100 pixels wide has 98 for its caption.
        label->setFont(fitted_font(font, caption, label->contentsRect().width()));
        label->setText(caption);
    }
    return label;
}

QWidget* make_swatch(const Control_Row& row, QWidget* container) {
    auto* swatch = new Swatch(container);
    swatch->setGeometry(geometry_of(row));
    set_colours(swatch, row, QPalette::Window);
    // The swatch is not in a button group yet; Colour_Column::add puts it there, with its colour
    // index.
    swatch->setChecked(row.selected);
    return swatch;
}

QWidget* make_column(const Control_Row& row, QWidget* container) {
    auto* column = new Colour_Column(container);
    column->setGeometry(geometry_of(row));
    return column;
}

QWidget* make_option(const Control_Row& row, QWidget* container) {
    auto* option = new Option_Button(container);
    option->setGeometry(geometry_of(row));
    set_colours(option, row, QPalette::Window);
    const QString caption = qstring(row.caption);
    option->setText(caption);
    option->setChecked(row.selected);
    QStyleOptionButton style_option;
    // Copies the widget's rectangle, so the geometry must be set first. The style then tells how
    // much width is left for the caption beside the round indicator.
    style_option.initFrom(option);
    const int room = option->style()
                         ->subElementRect(QStyle::SE_RadioButtonContents, &style_option, option)
                         .width();
    option->setFont(fitted_font(font_for(row.font), caption, room));
    if (auto* frame = qobject_cast<Option_Group*>(container)) {
        // Joins after setChecked, so that Choice_Group::add sees the checked state when it places
        // the Tab stop.
        frame->group()->add(option);
    }
    return option;
}

QWidget* make_frame(const Control_Row& row, QWidget* container) {
    auto* frame = new Option_Group(container);
    frame->setGeometry(geometry_of(row));
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->setLineWidth(1);
    set_colours(frame, row, QPalette::Window);
    return frame;
}

QWidget* make_text_box(const Control_Row& row, QWidget* container) {
    auto* box = new Output_Box(container);
    box->setGeometry(geometry_of(row));
    box->setAlignment(horizontal(row.align) | Qt::AlignVCenter);
    // Text fields take their background from Base, so the back colour goes there and auto-fill is
    // left alone.
    set_colours(box, row, QPalette::Base);
    return box;
}

QWidget* make_button(const Control_Row& row, QWidget* container) {
    auto* button = new QPushButton(container);
    button->setGeometry(geometry_of(row));
    button->setAutoDefault(false);
    button->setDefault(false);
    const QString caption = qstring(row.caption);
    button->setText(caption);
    button->setFont(font_for(row.font));
    return button;
}

QWidget* make_shape(const Control_Row& row, QWidget* container) {
    // Stays empty for a back of none, which colour_of would otherwise convert like a real colour.
    std::optional<QColor> fill;
    if (row.back != colour::none) {
        fill = colour_of(row.back);
    }
    auto* shape = new Shape_Box(container, colour_of(row.fore), fill);
    shape->setGeometry(geometry_of(row));
    return shape;
}

} // namespace

void style_window(QWidget* window) {
    use_light_desktop_palette(window);
    // Read after the light palette is applied, so that only the Window role is replaced.
    QPalette pal = window->palette();
    pal.setColor(QPalette::Window, colour_of(colour::window_back));
    window->setPalette(pal);
    window->setAutoFillBackground(true);
    window->setFont(font_for(Font_Role::window));
}

QWidget* make_control(const Control_Row& row, QWidget* container) {
    using Maker = QWidget* (*)(const Control_Row&, QWidget*);
    // Indexed by the numeric value of the row's kind, which must be 0 to 7: kind 2 calls
    // make_column. A new kind needs its maker at the matching position.
    static constexpr Maker makers[] = {
        /* label       */ make_label,
        /* swatch      */ make_swatch,
        /* column      */ make_column,
        /* text_box    */ make_text_box,
        /* option      */ make_option,
        /* frame       */ make_frame,
        /* shape       */ make_shape,
        /* button      */ make_button,
    };
    QWidget* widget = makers[static_cast<int>(row.kind)](row, container);
    widget->setObjectName(QString::fromStdString(row.name));
    if (!row.accessible_name.empty()) {
        widget->setAccessibleName(QString::fromStdString(row.accessible_name));
    }
    if (!shown_at_start(row)) {
        // An explicit hide lasts when the parent is shown, so the control stays hidden until code
        // shows it.
        widget->setVisible(false);
    }
    return widget;
}
