#include "shape_box.h"

#include <QPainter>

Shape_Box::Shape_Box(QWidget* parent, QColor border, std::optional<QColor> fill)
    : QWidget(parent), border_(border), fill_(fill) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void Shape_Box::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (fill_) {
        painter.fillRect(rect(), *fill_);
    }
    // The border is one pixel of the layout wide, so at a larger scale it widens with the
    // frames and panels around it instead of staying a hairline.
    const QRect r = rect();
    painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), border_);
    painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), border_);
    painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), border_);
    painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), border_);
}
