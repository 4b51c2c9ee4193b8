#pragma once
// What the window's two kinds of choice groups share, the option buttons of a frame and the
// swatches of a colour column: each is an exclusive QButtonGroup and one Tab stop, entered at
// its checked button; when code or a screen reader checks a button, the focus of its group
// follows; a choice that hides the focused control leaves the focus on the choice; and
// screen readers see choosable items that act like a click.

#include <functional>

class QAbstractButton;
class QAccessibleInterface;
class QButtonGroup;
class QWidget;

// Adds the button to the exclusive group and keeps the group one Tab stop from then on.
void add_choice(QButtonGroup* group, QAbstractButton* button, int id = -1);

// Where the focus enters the group: its checked button, or its first shown one when that
// is hidden; nullptr when none is shown.
QAbstractButton* group_entry(const QButtonGroup* group);

// Call once for each choice button, before any handler is connected to it.
void focus_follows_choice(QAbstractButton* button);

// Runs the handler of the choice just made, by any means (a click, a key, a screen reader,
// code). Should it hide the control that has the focus in the form, the focus goes to the
// chosen button, unless the focused group's own check moved on meanwhile and took it along.
void handle_choice(QAbstractButton* chosen, QWidget* form, const std::function<void()>& handler);
// True while such a handler runs.
bool choice_in_hand();

// The accessible interface of a choice button.
QAccessibleInterface* choice_accessible(QWidget* button);
