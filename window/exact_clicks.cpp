// Clicks on every device pixel of a control, at any scale. Qt finds the control under the
// mouse at the event's position rounded to whole pixels of the window; at scale 1.5 and 2
// the last device column and row of a control round to the pixel beyond it, so the event
// goes to whatever lies there and, ignored by it, comes on to this window. Its exact
// position (the scene position, unrounded) still lies in the control, which gets the event
// from here, and the rest of that click with it.

#include "main_window.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <cmath>

bool Main_Window::deliver_exactly(QMouseEvent* event) {
    const QPointF exact = mapFrom(window(), event->scenePosition());
    const QPoint pixel(static_cast<int>(std::floor(exact.x())),
                       static_cast<int>(std::floor(exact.y())));
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        QWidget* hit = childAt(pixel);
        // The control Qt chose has seen the event already and left it.
        const bool missed = hit && hit != childAt(event->position().toPoint());
        mouse_target_ = missed && (hit->focusPolicy() & Qt::ClickFocus) ? hit : nullptr;
    }
    QWidget* target = mouse_target_;
    if (!target) {
        return false;
    }
    if (event->type() == QEvent::MouseButtonPress) {
        // Qt gives the focus only for a press that comes from the window system.
        target->setFocus(Qt::MouseFocusReason);
    } else if (event->type() == QEvent::MouseButtonRelease && event->buttons() == Qt::NoButton) {
        mouse_target_ = nullptr;
    }
    QMouseEvent handed(event->type(), target->mapFrom(this, QPointF(pixel)), event->scenePosition(),
                       event->globalPosition(), event->button(), event->buttons(),
                       event->modifiers(), event->pointingDevice());
    QCoreApplication::sendEvent(target, &handed);
    event->setAccepted(handed.isAccepted());
    return true;
}

void Main_Window::mousePressEvent(QMouseEvent* event) {
    if (!deliver_exactly(event)) {
        hide_focus_ring();
        QWidget::mousePressEvent(event);
    }
}

void Main_Window::mouseMoveEvent(QMouseEvent* event) {
    if (!deliver_exactly(event)) {
        QWidget::mouseMoveEvent(event);
    }
}

void Main_Window::mouseReleaseEvent(QMouseEvent* event) {
    if (!deliver_exactly(event)) {
        QWidget::mouseReleaseEvent(event);
    }
}

void Main_Window::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!deliver_exactly(event)) {
        QWidget::mouseDoubleClickEvent(event);
    }
}
