// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#include "swatch.h"

#include "choice_group.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

Swatch::Swatch(QWidget* column) : QAbstractButton(column) {
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    setBackgroundRole(QPalette::Window);
    focus_follows_choice(this);
}

bool Swatch::event(QEvent* event) {
    const bool handled = QAbstractButton::event(event);
    // The style marks every button for hover events when it polishes it, and each pointer
    // entering or leaving then repaints the button. A swatch looks the same under the
    // pointer, so it takes no hover events: the polish comes before this event, and again
    // before a change of style.
    if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange) {
        setAttribute(Qt::WA_Hover, false);
    }
    return handled;
}

void Swatch::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        // Moving between swatches and columns is the column's (Colour_Column::keyPressEvent).
        event->ignore();
        return;
    default:
        // Space checks the swatch as a click does; other keys go on to the column.
        QAbstractButton::keyPressEvent(event);
    }
}

// Qt's buttons repaint themselves at once, not at the next paint, on the press and again
// inside the click, to show their pressed look: two thirds of the time of a click (measured
// 79 against 13 µs a click; measured again under callgrind, Qt's own press and release make
// a click 313 k instructions instead of 126 k). A swatch looks the same pressed or not, so it takes
// the click itself, with no pressed look: a left press and a left release inside it, as any button,
// and the click through QAbstractButton::click(), which checks it and tells its group as a
// mouse click does.
void Swatch::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !hitButton(event->position().toPoint())) {
        event->ignore();
        return;
    }
    pressed_ = true;
}

void Swatch::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressed_) {
        event->ignore();
        return;
    }
    pressed_ = false;
    if (hitButton(event->position().toPoint())) {
        click();
    }
}

void Swatch::paintEvent(QPaintEvent*) {
    // The colour itself is the background, filled as a label's is.
    QPainter painter(this);
    // The rim of a sunken panel one pixel wide, as a framed label draws it.
    qDrawShadePanel(&painter, rect(), palette(), true, 1);
}
