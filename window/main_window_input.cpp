// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
// Main_Window's own input: the keys and mouse events that reach the window itself, beside
// its controls, and presses on the frame its holder draws round it.

#include "choice_group.h"
#include "focus_ring.h"
#include "main_window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <cmath>

// The window from the keyboard. Tab and Shift+Tab are Qt's own, along the focus chain set
// with setTabOrder as the window is built; each group of choices, an option frame or a
// colour column, is one stop (choice_group.h). Enter and Return press a focused push button
// as Space does.
bool Main_Window::focusNextPrevChild(bool next) {
    // Qt asks for the next stop when it hides the control that has the focus. When a choice
    // hides it, the focus waits for the choice to be done, which places it (handle_choice).
    const QWidget* focused = QApplication::focusWidget();
    if (choice_in_hand() && focused && isAncestorOf(focused) && !focused->isVisible()) {
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

void Main_Window::keyPressEvent(QKeyEvent* event) {
    // Qt's push buttons take Enter only in dialogs; a key they leave comes here.
    auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
    if (button && isAncestorOf(button) && !(event->modifiers() & ~Qt::KeypadModifier) &&
        (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        button->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Clicks on every device pixel of a control, at any scale. Qt finds the control under the
// mouse at the event's position rounded to whole pixels of the window; at scale 1.5 and 2
// the last device column and row of a control round to the pixel beyond it, so the event
// goes to whatever lies there and, ignored by it, comes on to this window. Its exact
// position (the scene position, unrounded) still lies in the control, which gets the event
// from here, and the rest of that click with it.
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

void Main_Window::hide_focus_ring() {
    ring_->hide_after_mouse_press();
}

bool Main_Window::event(QEvent* event) {
    if (event->type() == QEvent::NonClientAreaMouseButtonPress) {
        hide_focus_ring();
    }
    return QWidget::event(event);
}
