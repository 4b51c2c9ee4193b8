#include "focus_ring.h"

#include <QPainter>

Focus_Ring::Focus_Ring(QWidget* parent) : QFocusFrame(parent) {
    setObjectName(QStringLiteral("Focus_Ring"));
}

namespace {

// A one-pixel outline on the rectangle's own edge.
void outline(QPainter& painter, const QRect& r, QRgb colour) {
    const QColor c = QColor::fromRgb(colour);
    painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), c);
    painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), c);
    painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), c);
    painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), c);
}

} // namespace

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
