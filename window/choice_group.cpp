#include "choice_group.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QApplication>
#include <QButtonGroup>

QList<QAbstractButton*> group_of(const QAbstractButton* button) {
    if (!button || !button->isCheckable()) {
        return {};
    }
    if (button->group()) {
        return button->group()->buttons();
    }
    if (!button->autoExclusive() || !button->parentWidget()) {
        return {};
    }
    // Qt groups auto-exclusive buttons by their parent.
    QList<QAbstractButton*> siblings;
    for (QAbstractButton* sibling :
         button->parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly)) {
        if (sibling->autoExclusive() && sibling->isCheckable()) {
            siblings.append(sibling);
        }
    }
    return siblings;
}

QAbstractButton* group_entry(const QList<QAbstractButton*>& group, const QWidget* form) {
    QAbstractButton* first_shown = nullptr;
    for (QAbstractButton* button : group) {
        if (!button->isVisibleTo(form) || !button->isEnabled()) {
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
        if (checked && focused && focused != button && group_of(button).contains(focused)) {
            // Leaves the focus ring as it was: the reason is neither the keyboard nor the mouse.
            button->setFocus(Qt::OtherFocusReason);
        }
    });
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
