#include "keyboard_use.h"

#include "click_label.h"
#include "colour_column.h"
#include "focus_ring.h"
#include "form_layout.h"
#include "main_window.h"
#include "option_button.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>

namespace {

// One Tab stop: a single control, or the shown options of one group.
using Stop = QList<QWidget*>;

QWidget* target_of(const Stop& stop, const QWidget* window) {
    QWidget* first_shown = nullptr;
    for (QWidget* widget : stop) {
        if (!widget->isVisibleTo(window) || !widget->isEnabled()) {
            continue;
        }
        if (auto* option = qobject_cast<Option_Button*>(widget); option && option->isChecked()) {
            return option;
        }
        first_shown = first_shown ? first_shown : widget;
    }
    // An option group whose selected option is hidden is entered at its first shown one.
    return first_shown;
}

class Keyboard_Use : public QObject {
public:
    explicit Keyboard_Use(Main_Window& window) : QObject(&window), window_(window) {
        add_colour_columns();
        ring_ = new Focus_Ring(&window_);
        // Keys and mouse presses reach the application's filters before any control, so
        // Tab is taken before a control can use it, and a click anywhere hides the ring.
        qApp->installEventFilter(this);
        connect(qApp, &QApplication::focusChanged, this, &Keyboard_Use::update_ring);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (by_keyboard_ && is_in_window(watched)) {
                by_keyboard_ = false;
                update_ring();
            }
            return false;
        case QEvent::KeyPress:
            if (watched->isWidgetType() && is_in_window(watched)) {
                return key_pressed(static_cast<QWidget*>(watched), static_cast<QKeyEvent*>(event));
            }
            return false;
        default:
            return false;
        }
    }

private:
    // Anywhere on the top-level window that holds the main window, its title bar included.
    bool is_in_window(const QObject* object) const {
        return object && object->isWidgetType() &&
               static_cast<const QWidget*>(object)->window() == window_.window();
    }

    // A key press passes the application's filters once for the focused control and once
    // more for each parent it is passed on to: it is looked at only the first time.
    bool key_pressed(QWidget* receiver, QKeyEvent* key) {
        if (receiver != QApplication::focusWidget() && receiver != &window_) {
            return false;
        }
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
            return false;
        }
        by_keyboard_ = true;
        update_ring();
        const bool backwards = key->key() == Qt::Key_Backtab ||
                               (key->key() == Qt::Key_Tab && key->modifiers() & Qt::ShiftModifier);
        if (backwards || key->key() == Qt::Key_Tab) {
            move_focus(!backwards);
            return true;
        }
        if (auto* button = qobject_cast<QPushButton*>(receiver);
            button && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            button->click();
            return true;
        }
        return false;
    }

    // Every Tab stop in the order of the window's focus chain.
    QList<Stop> stops() const {
        QList<Stop> found;
        for (QWidget* w = window_.nextInFocusChain(); w && w != &window_;
             w = w->nextInFocusChain()) {
            if (auto* option = qobject_cast<Option_Button*>(w)) {
                auto* last =
                    found.isEmpty() ? nullptr : qobject_cast<Option_Button*>(found.last().last());
                if (last && last->parentWidget() == option->parentWidget()) {
                    found.last().append(option);
                } else {
                    found.append({option});
                }
            } else if (w->focusPolicy() & Qt::TabFocus) {
                found.append({w});
            }
        }
        return found;
    }

    void move_focus(bool forwards) {
        const QList<Stop> all = stops();
        if (all.isEmpty()) {
            return;
        }
        const QWidget* focused = QApplication::focusWidget();
        qsizetype here = -1;
        for (qsizetype i = 0; i < all.size(); ++i) {
            if (all[i].contains(focused)) {
                here = i;
            }
        }
        const qsizetype n = all.size();
        for (qsizetype step = 1; step <= n; ++step) {
            const qsizetype at = here < 0 ? (forwards ? step - 1 : n - step)
                                          : ((here + (forwards ? step : -step)) % n + n) % n;
            if (QWidget* target = target_of(all[at], &window_)) {
                target->setFocus(forwards ? Qt::TabFocusReason : Qt::BacktabFocusReason);
                return;
            }
        }
    }

    void add_colour_columns() {
        QList<Colour_Column*> columns;
        QWidget* after = nullptr;
        for (QWidget* w = window_.nextInFocusChain(); w && w != &window_;
             w = w->nextInFocusChain()) {
            if (qobject_cast<Option_Button*>(w)) {
                after = w;
            }
        }
        for (int band = 1; band <= 5; ++band) {
            QList<Colour_Column::Entry> entries;
            for (int index = 0; index < colour_count; ++index) {
                if (auto* swatch = qobject_cast<Click_Label*>(
                        window_.control(QString::fromStdString(swatch_name(band, index))))) {
                    entries.append({static_cast<Colour_Index>(index), swatch});
                }
            }
            auto* column = new Colour_Column(&window_, band, entries);
            connect(column, &Colour_Column::cursor_moved, this, &Keyboard_Use::update_ring);
            if (after) {
                QWidget::setTabOrder(after, column);
            }
            after = column;
            columns.prepend(column);
        }
        // They paint nothing and let every click through; at the back they stay out of the
        // way, column 1 first where screen readers list the window's children.
        for (Colour_Column* column : columns) {
            column->lower();
        }
    }

    void update_ring() {
        if (!ring_) {
            return;
        }
        QWidget* focused = QApplication::focusWidget();
        QWidget* target = nullptr;
        if (by_keyboard_ && is_in_window(focused)) {
            if (auto* column = qobject_cast<Colour_Column*>(focused)) {
                target = column->focused_swatch();
            } else if (focused != &window_) {
                target = focused;
            }
        }
        ring_->setWidget(target);
        if (target) {
            ring_->show();
        }
    }

    Main_Window& window_;
    // The ring moves into the container of the control it surrounds, and is deleted with
    // that container when the window goes.
    QPointer<Focus_Ring> ring_;
    bool by_keyboard_ = false;
};

} // namespace

void install_keyboard_use(Main_Window& window) {
    new Keyboard_Use(window);
}
