#include "accessibility.h"

#include "click_label.h"
#include "colour_column.h"
#include "option_button.h"
#include "output_box.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFocusFrame>
#include <QFontMetrics>

namespace {

QAccessibleInterface* interface_of(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// The window: a frame with its caption, holding every control but the swatches, which
// belong to their columns.
class Window_Accessible : public QAccessibleWidget {
public:
    explicit Window_Accessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

    // In the program the form is a pane of its top-level window; only shown alone (the
    // in-process tests) is it the window itself.
    QAccessible::Role role() const override {
        return widget()->isWindow() ? QAccessible::Window : QAccessible::Pane;
    }

    int childCount() const override { return static_cast<int>(children().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> all = children();
        return index >= 0 && index < all.size() ? interface_of(all[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child) {
            return -1;
        }
        return static_cast<int>(children().indexOf(qobject_cast<QWidget*>(child->object())));
    }

private:
    QList<QWidget*> children() const {
        QList<QWidget*> shown_here;
        for (QWidget* child : widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!child->isWindow() && !qobject_cast<QFocusFrame*>(child) &&
                !Colour_Column::of(child)) {
                shown_here.append(child);
            }
        }
        return shown_here;
    }
};

// Base of the controls whose actions must do nothing while they are hidden.
class Shown_Only_Accessible : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    void doAction(const QString& action) override {
        if (widget()->isVisible() && widget()->isEnabled()) {
            act(action);
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

protected:
    virtual void act(const QString& action) {
        if (action == setFocusAction()) {
            widget()->setFocus(Qt::OtherFocusReason);
        }
    }
};

class Option_Accessible : public Shown_Only_Accessible {
public:
    explicit Option_Accessible(QWidget* option)
        : Shown_Only_Accessible(option, QAccessible::RadioButton) {}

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
    QStringList actionNames() const override { return {toggleAction(), setFocusAction()}; }

protected:
    void act(const QString& action) override {
        if (action == toggleAction() || action == pressAction()) {
            // Selects it and runs its handler, as a click does.
            button()->click();
        } else {
            Shown_Only_Accessible::act(action);
        }
    }

private:
    Option_Button* button() const { return static_cast<Option_Button*>(widget()); }
};

// A swatch: one colour its column can hold, checked when its band holds it.
class Swatch_Accessible : public Shown_Only_Accessible {
public:
    explicit Swatch_Accessible(QWidget* swatch)
        : Shown_Only_Accessible(swatch, QAccessible::RadioButton) {}

    QAccessibleInterface* parent() const override {
        if (Colour_Column* column = Colour_Column::of(widget())) {
            return interface_of(column);
        }
        return QAccessibleWidget::parent();
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        if (const Colour_Column* column = Colour_Column::of(widget())) {
            s.focusable = true;
            s.focused = column->focused_swatch() == widget();
            for (const Colour_Column::Entry& entry : column->entries()) {
                if (entry.swatch == widget()) {
                    s.checked = entry.index == column->selection();
                }
            }
        }
        return s;
    }
    QStringList actionNames() const override { return {pressAction()}; }

protected:
    void act(const QString& action) override {
        if (action == pressAction()) {
            static_cast<Click_Label*>(widget())->click();
        }
    }
};

class Column_Accessible : public Shown_Only_Accessible {
public:
    explicit Column_Accessible(QWidget* column)
        : Shown_Only_Accessible(column, QAccessible::Grouping) {}

    int childCount() const override { return static_cast<int>(column()->entries().size()); }
    QAccessibleInterface* child(int index) const override {
        const auto& entries = column()->entries();
        return index >= 0 && index < entries.size() ? interface_of(entries[index].swatch) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto& entries = column()->entries();
        for (int i = 0; child && i < entries.size(); ++i) {
            if (entries[i].swatch == child->object()) {
                return i;
            }
        }
        return -1;
    }
    QAccessibleInterface* focusChild() const override {
        Click_Label* swatch = column()->focused_swatch();
        return swatch ? interface_of(swatch) : nullptr;
    }

private:
    Colour_Column* column() const { return static_cast<Colour_Column*>(widget()); }
};

// An output box: its text can be read and selected, never changed.
class Output_Accessible : public Shown_Only_Accessible, public QAccessibleTextInterface {
public:
    explicit Output_Accessible(QWidget* box)
        : Shown_Only_Accessible(box, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Value ? box()->text() : QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.editable = false;
        s.selectableText = true;
        return s;
    }

    // QAccessibleTextInterface
    void selection(int n, int* start, int* end) const override {
        *start = *end = 0;
        if (n == 0 && box()->hasSelectedText()) {
            *start = box()->selectionStart();
            *end = *start + static_cast<int>(box()->selectedText().size());
        }
    }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override {
        if (box()->isVisible()) {
            box()->deselect();
        }
    }
    void setSelection(int, int start, int end) override {
        if (box()->isVisible()) {
            box()->setSelection(start, end - start);
        }
    }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override {
        if (box()->isVisible()) {
            box()->setCursorPosition(position);
        }
    }
    QString text(int start, int end) const override {
        return box()->text().mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(box()->text().size()); }
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override {
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    Output_Box* box() const { return static_cast<Output_Box*>(widget()); }
};

QRect Output_Accessible::characterRect(int offset) const {
    const QString shown = box()->text();
    if (offset < 0 || offset >= shown.size()) {
        return {};
    }
    const QFontMetrics metrics(box()->font());
    const QRect room = box()->contentsRect();
    const int whole = metrics.horizontalAdvance(shown);
    int left = room.left();
    if (box()->alignment() & Qt::AlignHCenter) {
        left += (room.width() - whole) / 2;
    } else if (box()->alignment() & Qt::AlignRight) {
        left = room.right() - whole;
    }
    const QRect local(left + metrics.horizontalAdvance(shown.left(offset)),
                      room.top() + (room.height() - metrics.height()) / 2,
                      metrics.horizontalAdvance(shown.mid(offset, 1)), metrics.height());
    return QRect(box()->mapToGlobal(local.topLeft()), local.size());
}

QAccessibleInterface* window_factory(const QString& class_name, QObject* object) {
    if (!object || !object->isWidgetType()) {
        return nullptr;
    }
    auto* widget = static_cast<QWidget*>(object);
    if (class_name == QLatin1String("Main_Window")) {
        return new Window_Accessible(widget);
    }
    if (class_name == QLatin1String("Option_Button")) {
        return new Option_Accessible(widget);
    }
    if (class_name == QLatin1String("Click_Label")) {
        return new Swatch_Accessible(widget);
    }
    if (class_name == QLatin1String("Colour_Column")) {
        return new Column_Accessible(widget);
    }
    if (class_name == QLatin1String("Output_Box")) {
        return new Output_Accessible(widget);
    }
    if (class_name == QLatin1String("Option_Group")) {
        return new QAccessibleWidget(widget, QAccessible::Grouping);
    }
    return nullptr;
}

} // namespace

void install_window_accessibility() {
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(window_factory);
        installed = true;
    }
}

void announce_swatch_choice(Click_Label* before, Click_Label* now) {
    if (before == now) {
        return;
    }
    QAccessible::State checked;
    checked.checked = true;
    for (Click_Label* swatch : {before, now}) {
        if (swatch) {
            QAccessibleStateChangeEvent change(swatch, checked);
            QAccessible::updateAccessibility(&change);
        }
    }
}
