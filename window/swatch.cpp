#include "swatch.h"

#include "choice_group.h"

#include <QKeyEvent>
#include <QPainter>
#include <qdrawutil.h>

Swatch::Swatch(QWidget* column) : QAbstractButton(column) {
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    setBackgroundRole(QPalette::Window);
    focus_follows_choice(this);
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

void Swatch::paintEvent(QPaintEvent*) {
    // The colour itself is the background, filled as a label's is.
    QPainter painter(this);
    // The rim of a sunken panel one pixel wide, as a framed label draws it.
    qDrawShadePanel(&painter, rect(), palette(), true, 1);
}
