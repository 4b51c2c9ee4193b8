// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#include "same_widgets.h"

#include "form_layout.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <qdrawutil.h>

using namespace Qt::StringLiterals;

namespace {

// The texts the program's output boxes open with (resistance, five white bands), written
// here so that nothing is decoded.
const QHash<QString, QString> start_texts{
    {u"Result"_s, u"999"_s},
    {u"Ed_Izm"_s, u"Ом"_s},
    {u"Result2"_s, u"1000000000"_s},
    {u"R_Full"_s, u"999000 МОм"_s},
    {u"Result3"_s, u"+80% -20% (Z)"_s},
    {u"Result4"_s, u""_s},
};

// A swatch or a band bar: its colour, filled as a label's background is, in the rim of a
// sunken panel one pixel wide, as a framed label draws it; for a swatch, a press and a
// release of the left button inside it report the click. Plainer than a label, which costs
// more to build and to paint for no text at all.
class Plain_Swatch : public QWidget {
public:
    Plain_Swatch(QWidget* parent, std::function<void(QWidget*)>* handler)
        : QWidget(parent), handler_(handler) {}

protected:
    void mousePressEvent(QMouseEvent* event) override {
        pressed_ = event->button() == Qt::LeftButton;
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (pressed_ && event->button() == Qt::LeftButton &&
            rect().contains(event->position().toPoint()) && handler_ && *handler_) {
            (*handler_)(this);
        }
        pressed_ = false;
    }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        qDrawShadePanel(&painter, rect(), palette(), true, 1);
    }

private:
    std::function<void(QWidget*)>* handler_;
    bool pressed_ = false;
};

QColor colour_of(std::uint32_t value) {
    return value == colour::workspace ? QGuiApplication::palette().color(QPalette::Dark)
                                      : QColor::fromRgb(static_cast<QRgb>(value));
}

QString caption_of(const Control_Row& row) {
    return QString::fromUtf8(row.caption.data(), static_cast<qsizetype>(row.caption.size()));
}

Qt::Alignment alignment_of(Align align) {
    constexpr Qt::Alignment by_align[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    return by_align[static_cast<int>(align)];
}

// The widget of a row, its font set before any text so that no text is laid out in a
// font it is never shown in.
QWidget* make(const Control_Row& row, QWidget* parent,
              std::function<void(QWidget*)>* swatch_handler) {
    const Qt::Alignment align = alignment_of(row.align);
    const auto with_font = [&row](QWidget* widget) {
        if (!row.caption.empty() || row.kind == Control_Kind::text_box ||
            row.kind == Control_Kind::button) {
            widget->setFont(font_for(row.font));
        }
        return widget;
    };
    switch (row.kind) {
    case Control_Kind::swatch: {
        return new Plain_Swatch(parent, swatch_handler);
    }
    case Control_Kind::label: {
        if (row.caption.empty() && row.border) {
            // A band bar: a colour in a rim, as a swatch.
            return new Plain_Swatch(parent, nullptr);
        }
        auto* label = new QLabel(parent);
        with_font(label);
        label->setAlignment(align | Qt::AlignTop);
        if (row.border) {
            label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        }
        label->setText(caption_of(row));
        return label;
    }
    case Control_Kind::text_box: {
        auto* box = new QLineEdit(parent);
        with_font(box);
        box->setReadOnly(true);
        box->setFrame(false);
        box->setAlignment(align | Qt::AlignVCenter);
        box->setText(start_texts.value(QString::fromStdString(row.name)));
        return box;
    }
    case Control_Kind::option: {
        auto* option = new QRadioButton(parent);
        with_font(option);
        option->setText(caption_of(row));
        option->setChecked(row.selected);
        return option;
    }
    case Control_Kind::frame:
    case Control_Kind::shape: {
        auto* frame = new QFrame(parent);
        frame->setFrameStyle(QFrame::Box | QFrame::Plain);
        // The drawn shapes are decoration: clicks go through them to what lies behind.
        frame->setAttribute(Qt::WA_TransparentForMouseEvents, row.kind == Control_Kind::shape);
        return frame;
    }
    case Control_Kind::button: {
        auto* button = new QPushButton(parent);
        with_font(button);
        button->setText(caption_of(row));
        return button;
    }
    case Control_Kind::column:
        // A plain widget that draws nothing, holding its swatches: measured, the same
        // swatches laid straight on the window cost more to paint (each widget painted is
        // clipped against its siblings).
        return new QWidget(parent);
    }
    return nullptr;
}

void apply_colours(QWidget* widget, const Control_Row& row) {
    if (row.back == colour::none && row.fore == colour::none) {
        return;
    }
    QPalette pal = widget->palette();
    if (row.back != colour::none) {
        const QPalette::ColorRole role =
            row.kind == Control_Kind::text_box ? QPalette::Base : QPalette::Window;
        pal.setColor(role, colour_of(row.back));
        pal.setColor(QPalette::Button, colour_of(row.back));
        widget->setAutoFillBackground(row.kind != Control_Kind::text_box);
    }
    if (row.fore != colour::none) {
        pal.setColor(QPalette::WindowText, colour_of(row.fore));
        pal.setColor(QPalette::ButtonText, colour_of(row.fore));
    }
    widget->setPalette(pal);
}

} // namespace

Same_Widgets_Window::Same_Widgets_Window() {
    setWindowTitle(u"same-widgets"_s);
    setFixedSize(twips_to_pixels(0, 0, client_width_twips, client_height_twips).size());
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colour_of(colour::window_back));
    setPalette(pal);
    setAutoFillBackground(true);
    setFont(font_for(Font_Role::window));

    // The rows run in reading order, and a child made later is drawn over the ones before it.
    for (const Control_Row& row : window_controls()) {
        QWidget* container =
            row.container.empty() ? this : by_name_.value(QString::fromStdString(row.container));
        QWidget* widget = make(row, container, &swatch_handler_);
        widget->setGeometry(twips_to_pixels(row.left, row.top, row.width, row.height));
        apply_colours(widget, row);
        widget->setVisible(shown_at_start(row));
        by_name_.insert(QString::fromStdString(row.name), widget);
    }
}

void Same_Widgets_Window::on_swatch_click(std::function<void(QWidget*)> handler) {
    swatch_handler_ = std::move(handler);
}
