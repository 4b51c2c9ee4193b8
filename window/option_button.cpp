#include "option_button.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

QList<Option_Button*> Option_Button::shown_group() const {
    QList<Option_Button*> group;
    // The options of one group are the option buttons sharing a parent.
    for (Option_Button* option :
         parentWidget()->findChildren<Option_Button*>(Qt::FindDirectChildrenOnly)) {
        if (!option->isHidden()) {
            group.append(option);
        }
    }
    return group;
}

bool Option_Button::hitButton(const QPoint& pos) const {
    return rect().contains(pos);
}

void Option_Button::keyPressEvent(QKeyEvent* event) {
    int step = 0;
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        step = -1;
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        step = 1;
        break;
    default:
        QRadioButton::keyPressEvent(event);
        return;
    }
    event->accept();
    const QList<Option_Button*> group = shown_group();
    const auto here = group.indexOf(const_cast<Option_Button*>(this));
    if (here < 0 || group.size() < 2) {
        return;
    }
    // Round the group, as option groups of desktop forms do.
    const auto size = group.size();
    Option_Button* next = group[(here + step + size) % size];
    next->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    // Selects it and runs its handler, exactly as a click does.
    next->click();
}

void Option_Button::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The style's own focus frame is too faint on this window's dark background.
    option.state &= ~QStyle::State_HasFocus;
    painter.drawControl(QStyle::CE_RadioButton, option);
}
