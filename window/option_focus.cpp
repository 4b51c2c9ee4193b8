/*
 * Watches option buttons for focus that arrives by Tab or Backtab and passes it from an unchecked
 * one to the checked, visible radio button under the same parent. Focus gained for another reason
 * stays where it landed, and so does Tab when no such sibling exists. Each filter is a child of
 * its option and dies with it.
 */
#include "option_focus.h"

#include <QEvent>
#include <QFocusEvent>
#include <QObject>
#include <QRadioButton>

namespace {

class Tab_To_Selected : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::FocusIn) {
            return false;
        }
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        auto* option = qobject_cast<QRadioButton*>(watched);
        if (!option || option->isChecked() ||
            (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason)) {
            return false;
        }
        // The options of one group are the radio buttons sharing a parent.
        for (QRadioButton* sibling :
             option->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)) {
            if (sibling->isChecked() && sibling->isVisible()) {
                // The checked sibling's own filter, if installed, stops at isChecked(), so the
                // focus moves once.
                sibling->setFocus(reason);
                break;
            }
        }
        return false;
    }
};

} // namespace

void focus_selected_option_on_tab(QRadioButton* option) {
    option->installEventFilter(new Tab_To_Selected(option));
}
