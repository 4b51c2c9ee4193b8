// The window from the keyboard. Tab and Shift+Tab are Qt's own, along the focus chain set
// with setTabOrder as the window is built; each group of choices, an option frame or a
// colour column, is one stop (choice_group.h). Enter and Return press a focused push button
// as Space does.

#include "choice_group.h"
#include "main_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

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
