// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#include "colour_column.h"

#include "choice_group.h"
#include "swatch.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <algorithm>

Colour_Column::Colour_Column(QWidget* form) : QWidget(form), group_(new Choice_Group(this)) {}

void Colour_Column::add(Swatch* swatch, Colour_Index index) {
    group_->add(swatch, index);
}

Swatch* Colour_Column::swatch(Colour_Index index) const {
    return static_cast<Swatch*>(group_->button(index));
}

QList<Swatch*> Colour_Column::shown_swatches() const {
    QList<Swatch*> shown;
    for (QAbstractButton* button : group_->buttons()) {
        if (button->isVisibleTo(this)) {
            shown.append(static_cast<Swatch*>(button));
        }
    }
    return shown;
}

void Colour_Column::go_to_neighbour(int step) {
    const QList<Colour_Column*> columns =
        parentWidget()->findChildren<Colour_Column*>(Qt::FindDirectChildrenOnly);
    for (int at = static_cast<int>(columns.indexOf(this)) + step; at >= 0 && at < columns.size();
         at += step) {
        if (columns[at]->isVisibleTo(parentWidget())) {
            if (QAbstractButton* entry = group_entry(columns[at]->group())) {
                entry->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
                return;
            }
        }
    }
}

// A digit key picks the colour of that digit (0 black ... 9 white, in the multiplier column
// the power of ten) exactly as a click on its swatch does, and goes on to the next shown
// column, so a value is typed as it is read. A digit whose swatch is hidden does nothing.
void Colour_Column::pick_digit(int digit) {
    for (Swatch* shown : shown_swatches()) {
        if (group_->id(shown) == digit) {
            shown->setFocus(Qt::TabFocusReason);
            shown->click();
            go_to_neighbour(1);
            return;
        }
    }
}

// Qt's own arrow keys in a button group look for the nearest button in the key's direction:
// Right would land on a swatch that stands off the grid in the same column, and there are no
// Home and End. So the column moves through its swatches in the order they are drawn.
void Colour_Column::keyPressEvent(QKeyEvent* event) {
    const QList<Swatch*> shown = shown_swatches();
    const auto at = shown.indexOf(qobject_cast<Swatch*>(focusWidget()));
    if (at < 0 || event->modifiers() & ~Qt::KeypadModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (event->key() >= Qt::Key_0 && event->key() <= Qt::Key_9) {
        pick_digit(event->key() - Qt::Key_0);
        event->accept();
        return;
    }
    const auto last = shown.size() - 1;
    qsizetype to = at;
    switch (event->key()) {
    case Qt::Key_Up:
        to = std::max<qsizetype>(at - 1, 0);
        break;
    case Qt::Key_Down:
        to = std::min<qsizetype>(at + 1, last);
        break;
    case Qt::Key_Home:
        to = 0;
        break;
    case Qt::Key_End:
        to = last;
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
        go_to_neighbour(event->key() == Qt::Key_Right ? 1 : -1);
        event->accept();
        return;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (to != at) {
        shown[to]->setFocus(to < at ? Qt::BacktabFocusReason : Qt::TabFocusReason);
        // Picks it through the same path as a click.
        shown[to]->click();
    }
}
