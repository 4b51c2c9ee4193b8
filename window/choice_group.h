// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#pragma once
// What the window's two kinds of choice groups share, the option buttons of a frame and the
// swatches of a colour column: each is an exclusive QButtonGroup and one Tab stop, entered at
// its checked button; when code or a screen reader checks a button, the focus of its group
// follows; a choice that hides the focused control leaves the focus on the choice; and
// screen readers see choosable items that act like a click.

#include <QButtonGroup>
#include <functional>

class QAbstractButton;
class QAccessibleInterface;
class QWidget;

// An exclusive button group that is one Tab stop. Qt makes a group one stop only once the
// focus has been in it: QAbstractButtonPrivate::fixFocusPolicy, which leaves Qt::TabFocus on
// the focused button alone, runs only when a button takes the focus. Until then every button
// is a stop; afterwards the stop stays on the last focused button when the check moves while
// the focus is elsewhere (a screen reader, code) or when that button is hidden. So the stop
// is placed again on every check, show, hide and focus change: on the focused button while
// the group has the focus, as Qt does, else on the group's entry.
class Choice_Group : public QButtonGroup {
    Q_OBJECT
public:
    explicit Choice_Group(QObject* owner);

    void add(QAbstractButton* button, int id = -1);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place_tab_stop();
};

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
