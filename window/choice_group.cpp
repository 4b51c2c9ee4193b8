// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#include "choice_group.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QApplication>
#include <QButtonGroup>
#include <QEvent>

namespace {

// The button whose choice is being handled, the first of a choice that makes others.
QAbstractButton* choice_being_handled = nullptr;

struct Handling {
    explicit Handling(QAbstractButton* chosen) { choice_being_handled = chosen; }
    ~Handling() { choice_being_handled = nullptr; }
    Handling(const Handling&) = delete;
    Handling& operator=(const Handling&) = delete;
};

} // namespace

Choice_Group::Choice_Group(QObject* owner) : QButtonGroup(owner) {
    setExclusive(true);
    // In an exclusive group a button is unchecked only by another's check, which follows at
    // once and sees the same buttons: the stop is placed on the check alone.
    connect(this, &QButtonGroup::buttonToggled, this, [this](QAbstractButton*, bool checked) {
        if (checked) {
            place_tab_stop();
        }
    });
}

void Choice_Group::add(QAbstractButton* button, int id) {
    addButton(button, id);
    button->installEventFilter(this);
    place_tab_stop();
}

bool Choice_Group::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
    case QEvent::EnabledChange:
        place_tab_stop();
        break;
    default:
        break;
    }
    return QButtonGroup::eventFilter(watched, event);
}

void Choice_Group::place_tab_stop() {
    auto* focused = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
    QAbstractButton* stop =
        focused && focused->group() == this && !focused->isHidden() ? focused : group_entry(this);
    if (!stop) {
        // None is shown: Tab passes the group by whichever button it is.
        stop = checkedButton();
    }
    for (QAbstractButton* button : buttons()) {
        const Qt::FocusPolicy now = button->focusPolicy();
        const auto wanted =
            static_cast<Qt::FocusPolicy>(button == stop ? now | Qt::TabFocus : now & ~Qt::TabFocus);
        if (wanted != now) {
            button->setFocusPolicy(wanted);
        }
    }
}

QAbstractButton* group_entry(const QButtonGroup* group) {
    QAbstractButton* first_shown = nullptr;
    for (QAbstractButton* button : group->buttons()) {
        if (button->isHidden() || !button->isEnabled()) {
            continue;
        }
        if (button->isChecked()) {
            return button;
        }
        first_shown = first_shown ? first_shown : button;
    }
    return first_shown;
}

void focus_follows_choice(QAbstractButton* button) {
    QObject::connect(button, &QAbstractButton::toggled, button, [button](bool checked) {
        auto* focused = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
        if (checked && focused && focused != button && button->group() &&
            focused->group() == button->group()) {
            // Leaves the focus ring as it was: the reason is neither the keyboard nor the mouse.
            button->setFocus(Qt::OtherFocusReason);
        }
    });
}

void handle_choice(QAbstractButton* chosen, QWidget* form, const std::function<void()>& handler) {
    if (choice_being_handled) {
        // Part of a choice being handled already, which sees to the focus when it is done.
        handler();
        return;
    }
    {
        const Handling handling(chosen);
        handler();
    }
    // The window's focus widget, which is the one it gets back when it is activated again.
    QWidget* focused = form->window()->focusWidget();
    if (focused && form->isAncestorOf(focused) && !focused->isVisibleTo(form) &&
        chosen->isVisibleTo(form)) {
        chosen->setFocus(Qt::OtherFocusReason);
    }
}

bool choice_in_hand() {
    return choice_being_handled != nullptr;
}

namespace {

// Replaces Qt's QAccessibleButton, which in Qt 6.4 calls a checkable button of a QButtonGroup
// a check box and offers it only Toggle, which toggles without a click (so the swatch
// routine, which the group's click calls, does not run); its Press clicks a tenth of a
// second later (animateClick); and it does both to a hidden button too.
class Choice_Accessible : public QAccessibleWidget {
public:
    explicit Choice_Accessible(QWidget* button)
        : QAccessibleWidget(button, QAccessible::RadioButton) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return button()->text();
        }
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = button()->isChecked();
        return s;
    }
    QStringList actionNames() const override {
        return {pressAction(), toggleAction(), setFocusAction()};
    }
    void doAction(const QString& action) override {
        if (!widget()->isVisible() || !widget()->isEnabled()) {
            return;
        }
        if (action == pressAction() || action == toggleAction()) {
            button()->click();
        } else if (action == setFocusAction()) {
            widget()->setFocus(Qt::OtherFocusReason);
        }
    }

private:
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
};

} // namespace

QAccessibleInterface* choice_accessible(QWidget* button) {
    return new Choice_Accessible(button);
}
