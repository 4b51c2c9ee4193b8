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
    painter.setPen(QPen(border_, 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
