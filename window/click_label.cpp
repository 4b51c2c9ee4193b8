#include "click_label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMouseEvent>

void Click_Label::click() {
    if (isVisible()) {
        emit clicked();
    }
}

void Click_Label::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void Click_Label::mouseReleaseEvent(QMouseEvent* event) {
    const bool was_pressed = pressed_;
    pressed_ = false;
    event->accept();
    if (was_pressed && event->button() == Qt::LeftButton &&
        rect().contains(event->position().toPoint())) {
        click();
    }
}

namespace {

class Click_Label_Accessible : public QAccessibleWidget {
public:
    explicit Click_Label_Accessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Button) {}

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& action) override {
        if (action == pressAction()) {
            static_cast<Click_Label*>(widget())->click();
        }
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

QAccessibleInterface* click_label_factory(const QString& class_name, QObject* object) {
    if (class_name == QLatin1String("Click_Label") && object && object->isWidgetType()) {
        return new Click_Label_Accessible(static_cast<QWidget*>(object));
    }
    return nullptr;
}

} // namespace

void install_click_label_accessibility() {
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(click_label_factory);
        installed = true;
    }
}
