/*
 * The label emits clicked when a left press on it is followed by a left release inside its
 * rectangle, and only while it is visible.
 */
#include "click_label.h"

#include <QMouseEvent>

void Click_Label::click() {
    if (isVisible()) {
        emit clicked();
    }
}

void Click_Label::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void Click_Label::mouseReleaseEvent(QMouseEvent* event) {
    const bool was_pressed = pressed_;
    pressed_ = false;
    event->accept();
    if (was_pressed && event->button() == Qt::LeftButton &&
        rect().contains(event->position().toPoint())) {
        click();
    }
}
