#include "same_widgets.h"

#include "form_layout.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <qdrawutil.h>

namespace {

// The texts the program's output boxes open with (resistance, five white bands), written
// here so that nothing is decoded.
const QHash<QString, QString> start_texts{
    {"Result", "999"},
    {"Ed_Izm", "Ом"},
    {"Result2", "1000000000"},
    {"R_Full", "999000 МОм"},
    {"Result3", "+80% -20% (Z)"},
    {"Result4", ""},
};

// A checkable square in its column's button group that reports its click, as plainly as Qt
// allows: Qt has no button class that paints only a colour and a sunken rim, and a press and
// a release take the click through QAbstractButton::click(), without the pressed look Qt's
// own mouse handling repaints at once (as the program's swatches do).
class Plain_Swatch : public QAbstractButton {
public:
    Plain_Swatch(QWidget* parent, std::function<void(QWidget*)>* handler)
        : QAbstractButton(parent) {
        setCheckable(true);
        setBackgroundRole(QPalette::Window);
        connect(this, &QAbstractButton::clicked, this, [this, handler] {
            if (*handler) {
                (*handler)(this);
            }
        });
    }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        pressed_ = event->button() == Qt::LeftButton;
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (pressed_ && event->button() == Qt::LeftButton &&
            rect().contains(event->position().toPoint())) {
            click();
        }
        pressed_ = false;
    }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        qDrawShadePanel(&painter, rect(), palette(), true, 1);
    }

private:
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

QWidget* make(const Control_Row& row, QWidget* container,
              std::function<void(QWidget*)>* swatch_handler) {
    const Qt::Alignment align = alignment_of(row.align);
    switch (row.kind) {
    case Control_Kind::swatch: {
        auto* swatch = new Plain_Swatch(container, swatch_handler);
        swatch->setChecked(row.selected);
        container->findChild<QButtonGroup*>()->addButton(swatch);
        return swatch;
    }
    case Control_Kind::column: {
        // One exclusive group of the column's swatches.
        auto* column = new QWidget(container);
        new QButtonGroup(column);
        return column;
    }
    case Control_Kind::label: {
        auto* label = new QLabel(container);
        label->setAlignment(align | Qt::AlignTop);
        if (row.border) {
            label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        }
        label->setText(caption_of(row));
        return label;
    }
    case Control_Kind::text_box: {
        auto* box = new QLineEdit(container);
        box->setReadOnly(true);
        box->setFrame(false);
        box->setAlignment(align | Qt::AlignVCenter);
        box->setText(start_texts.value(QString::fromStdString(row.name)));
        return box;
    }
    case Control_Kind::option: {
        auto* option = new QRadioButton(caption_of(row), container);
        option->setChecked(row.selected);
        return option;
    }
    case Control_Kind::frame:
    case Control_Kind::shape: {
        auto* frame = new QFrame(container);
        frame->setFrameStyle(QFrame::Box | QFrame::Plain);
        // The drawn shapes are decoration: clicks go through them to what lies behind.
        frame->setAttribute(Qt::WA_TransparentForMouseEvents, row.kind == Control_Kind::shape);
        return frame;
    }
    case Control_Kind::button:
        return new QPushButton(caption_of(row), container);
    }
    return nullptr;
}

void apply_colours(QWidget* widget, const Control_Row& row) {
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
    setWindowTitle("same-widgets");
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
        if (!row.caption.empty() || row.kind == Control_Kind::text_box ||
            row.kind == Control_Kind::button) {
            widget->setFont(font_for(row.font));
        }
        apply_colours(widget, row);
        widget->setVisible(shown_at_start(row));
        by_name_.insert(QString::fromStdString(row.name), widget);
    }
}

void Same_Widgets_Window::on_swatch_click(std::function<void(QWidget*)> handler) {
    swatch_handler_ = std::move(handler);
}
