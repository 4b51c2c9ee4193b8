#pragma once
// Driving the window from the keyboard in-process, and checking it against the test's own
// account of the state (click_model.h) after each key.

#include "click_model.h"
#include "expected_ui.h"
#include "focus_ring.h"
#include "window_driver.h"
#include "window_probe.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace keys {

inline const char* kind_option(Elem_Kind kind) {
    return kind == Elem_Kind::resistance    ? "Op_R"
           : kind == Elem_Kind::capacitance ? "Op_C"
                                            : "Op_G";
}

// The key goes where a real one goes: to the focused control, or to the window.
inline void press(Window_Driver& ui, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused ? focused : &ui.window(), key, modifiers);
}

inline QString focused() {
    const QWidget* widget = QApplication::focusWidget();
    return widget ? widget->objectName() : QStringLiteral("(nothing)");
}

// The Tab stop that has the focus: the control, or for a swatch its colour column.
inline QWidget* stop_widget() {
    QWidget* widget = QApplication::focusWidget();
    if (widget && widget->parentWidget() && widget->parentWidget()->inherits("Colour_Column")) {
        return widget->parentWidget();
    }
    return widget;
}

inline QString stop() {
    const QWidget* widget = stop_widget();
    return widget ? widget->objectName() : QStringLiteral("(nothing)");
}

inline QWidget* column(Window_Driver& ui, int band) {
    return ui.window().findChild<QWidget*>(QStringLiteral("Column%1").arg(band));
}

// Presses Tab until the stop has the focus, as a person would.
inline void tab_to(Window_Driver& ui, const QString& wanted) {
    for (int i = 0; i < 30 && stop() != wanted; ++i) {
        press(ui, Qt::Key_Tab);
    }
    ASSERT_EQ(stop(), wanted);
}

// The control the focus ring is drawn around, or "" while no ring shows.
inline QString ring(Window_Driver& ui) {
    const auto* shown = ui.window().findChild<Focus_Ring*>();
    return shown && shown->isVisible() && shown->widget() ? shown->widget()->objectName()
                                                          : QString();
}

inline void activate(Window_Driver& ui) {
    ui.window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ui.window()));
}

// The window agrees with the state in everything the probe reads (window_probe.h).
inline void expect_window_is(Window_Driver& ui, const model::State& state,
                             const std::string& step) {
    for (const std::string& difference : Window_Probe(ui.window()).differences(state)) {
        ADD_FAILURE() << difference << " after " << step;
    }
}

} // namespace keys
