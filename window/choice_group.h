#pragma once
// What the window's two kinds of choice buttons share, the option buttons of a frame and the
// swatches of a colour column: each group is one Tab stop, entered at its checked button;
// when code or a screen reader checks a button, the focus of its group follows; and screen
// readers see choosable items that act like a click.

#include <QList>

class QAbstractButton;
class QAccessibleInterface;
class QWidget;

// The buttons of the button's exclusive group, in the order they were made; empty for a
// button that is in no group.
QList<QAbstractButton*> group_of(const QAbstractButton* button);

// Where the focus enters the group: its checked button, or its first shown one when that
// is hidden; nullptr when none is shown within the form.
QAbstractButton* group_entry(const QList<QAbstractButton*>& group, const QWidget* form);

// Call once for each choice button.
void focus_follows_choice(QAbstractButton* button);

// The accessible interface of a choice button.
QAccessibleInterface* choice_accessible(QWidget* button);
