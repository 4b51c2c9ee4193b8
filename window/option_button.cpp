// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#include "option_button.h"

#include "choice_group.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

Option_Button::Option_Button(QWidget* frame) : QRadioButton(frame) {
    focus_follows_choice(this);
}

bool Option_Button::hitButton(const QPoint& pos) const {
    return rect().contains(pos);
}

// Qt's own arrow keys look for the nearest option in the key's direction and stop at the
// ends; the option groups of desktop forms go round, with every arrow.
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
    QList<QAbstractButton*> shown;
    for (QAbstractButton* option : group() ? group()->buttons() : QList<QAbstractButton*>{}) {
        if (!option->isHidden()) {
            shown.append(option);
        }
    }
    const auto here = shown.indexOf(this);
    if (here < 0 || shown.size() < 2) {
        return;
    }
    const auto size = shown.size();
    QAbstractButton* next = shown[(here + step + size) % size];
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

Option_Group::Option_Group(QWidget* form) : QFrame(form), group_(new Choice_Group(this)) {}
