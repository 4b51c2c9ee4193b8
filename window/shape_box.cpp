// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#include "shape_box.h"

#include "outline.h"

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
    outline(painter, rect(), border_);
}
