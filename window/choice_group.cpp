#include "choice_group.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QApplication>
#include <QButtonGroup>
#include <QEvent>

namespace {

// Qt makes an exclusive group one Tab stop only once the focus has been in it:
// QAbstractButtonPrivate::fixFocusPolicy, which leaves Qt::TabFocus on the focused button
// alone, runs only when a button of the group takes the focus. Until then every button of
// the group is a stop; afterwards the stop stays on the last focused button when the check
// moves while the focus is elsewhere (a screen reader, code) or when that button is hidden.
// So the stop is placed again on every check, show, hide and focus change: on the focused
// button while the group has the focus, as Qt does, else on the group's entry.
class One_Tab_Stop : public QObject {
public:
    static constexpr const char* name = "one_tab_stop";

    explicit One_Tab_Stop(QButtonGroup* group) : QObject(group), group_(group) {
        setObjectName(QLatin1String(name));
        connect(group, &QButtonGroup::buttonToggled, this, &One_Tab_Stop::place);
    }

    void watch(QAbstractButton* button) {
        button->installEventFilter(this);
        place();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
        case QEvent::EnabledChange:
            place();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void place() const {
        auto* focused = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
        QAbstractButton* stop = focused && focused->group() == group_ && !focused->isHidden()
                                    ? focused
                                    : group_entry(group_);
        if (!stop) {
            // None is shown: Tab passes the group by whichever button it is.
            stop = group_->checkedButton();
        }
        for (QAbstractButton* button : group_->buttons()) {
            const Qt::FocusPolicy now = button->focusPolicy();
            const auto wanted = static_cast<Qt::FocusPolicy>(button == stop ? now | Qt::TabFocus
                                                                            : now & ~Qt::TabFocus);
            if (wanted != now) {
                button->setFocusPolicy(wanted);
            }
        }
    }

    QButtonGroup* group_;
};

// The button whose choice is being handled, the first of a choice that makes others.
QAbstractButton* choice_being_handled = nullptr;

struct Handling {
    explicit Handling(QAbstractButton* chosen) { choice_being_handled = chosen; }
    ~Handling() { choice_being_handled = nullptr; }
    Handling(const Handling&) = delete;
    Handling& operator=(const Handling&) = delete;
};

} // namespace

void add_choice(QButtonGroup* group, QAbstractButton* button, int id) {
    auto* keeper =
        group->findChild<QObject*>(QLatin1String(One_Tab_Stop::name), Qt::FindDirectChildrenOnly);
    if (!keeper) {
        keeper = new One_Tab_Stop(group);
    }
    group->addButton(button, id);
    static_cast<One_Tab_Stop*>(keeper)->watch(button);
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
