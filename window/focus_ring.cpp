// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#include "focus_ring.h"

#include "outline.h"

#include <QFocusEvent>
#include <QPainter>

Focus_Ring::Focus_Ring(QWidget* form) : QFocusFrame(form), watch_(new Focus_Watch(this)) {
    setObjectName(QStringLiteral("Focus_Ring"));
}

void Focus_Ring::watch(QWidget* control) {
    control->installEventFilter(watch_);
}

bool Focus_Ring::Focus_Watch::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::FocusIn:
        ring_->focus_in(static_cast<QWidget*>(watched), static_cast<QFocusEvent*>(event)->reason());
        break;
    case QEvent::FocusOut:
        if (ring_->widget() == watched) {
            ring_->setWidget(nullptr);
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // A press on the control that has the focus already changes no focus, so it is seen
        // here: the mouse is in use now.
        ring_->hide_after_mouse_press();
        break;
    default:
        break;
    }
    return false;
}

void Focus_Ring::hide_after_mouse_press() {
    by_keyboard_ = false;
    setWidget(nullptr);
}

void Focus_Ring::focus_in(QWidget* control, Qt::FocusReason reason) {
    // Qt keeps Qt::WA_KeyboardFocusChange set once the keyboard has moved the focus, even
    // after clicks; the reason of each focus change tells them apart. Any other reason (the
    // window activated again, a screen reader, a choice made in code) keeps the last one.
    switch (reason) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
        by_keyboard_ = true;
        break;
    case Qt::MouseFocusReason:
        by_keyboard_ = false;
        break;
    default:
        break;
    }
    setWidget(by_keyboard_ ? control : nullptr);
    if (by_keyboard_) {
        show();
    }
}

void Focus_Ring::paintEvent(QPaintEvent*) {
    if (!widget()) {
        return;
    }
    // The ring lies around the control, whatever margin the style gives the frame.
    const QRect control(widget()->mapTo(parentWidget(), QPoint(0, 0)) - pos(), widget()->size());
    QPainter painter(this);
    outline(painter, control.adjusted(-2, -2, 2, 2), outer);
    outline(painter, control.adjusted(-1, -1, 1, 1), inner);
}
