// The window from the keyboard: Tab and Shift+Tab go round the controls in the order of
// Qt's focus chain (set with setTabOrder as the window is built). Each group of choices,
// an option frame or a colour column, is one stop, entered at its checked button, or at its
// first shown one without choosing it when that is hidden; hidden controls are skipped.
// Enter and Return press a focused push button as Space does.

#include "choice_group.h"
#include "main_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace {

bool in_stop(QWidget* stop, QWidget* widget) {
    if (stop == widget) {
        return true;
    }
    auto* button = qobject_cast<QAbstractButton*>(stop);
    return button && group_of(button).contains(qobject_cast<QAbstractButton*>(widget));
}

// Where the focus goes when it comes to the stop; nullptr when all of it is hidden.
QWidget* entry_of(QWidget* stop, const QWidget* form) {
    if (auto* button = qobject_cast<QAbstractButton*>(stop)) {
        if (const QList<QAbstractButton*> group = group_of(button); !group.isEmpty()) {
            return group_entry(group, form);
        }
    }
    return stop->isVisibleTo(form) && stop->isEnabled() ? stop : nullptr;
}

} // namespace

QList<QWidget*> Main_Window::tab_stops() const {
    // Qt's focus chain runs through the whole top-level window, which may hold more than
    // this window; its own controls are the ones to visit.
    QList<QWidget*> stops;
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if (w->focusPolicy() == Qt::NoFocus || !isAncestorOf(w)) {
            continue;
        }
        if (stops.isEmpty() || !in_stop(stops.last(), w)) {
            stops.append(w);
        }
    }
    return stops;
}

bool Main_Window::focusNextPrevChild(bool next) {
    const QList<QWidget*> stops = tab_stops();
    QWidget* focused = QApplication::focusWidget();
    qsizetype here = -1;
    for (qsizetype i = 0; i < stops.size(); ++i) {
        if (in_stop(stops[i], focused)) {
            here = i;
        }
    }
    const qsizetype n = stops.size();
    for (qsizetype step = 1; step <= n; ++step) {
        const qsizetype at =
            here < 0 ? (next ? step - 1 : n - step) : ((here + (next ? step : -step)) % n + n) % n;
        if (QWidget* target = entry_of(stops[at], this)) {
            target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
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
