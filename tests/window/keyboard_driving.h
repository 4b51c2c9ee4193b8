// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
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
#include <vector>

namespace keys {

inline QString kind_option(Elem_Kind kind) {
    return kind == Elem_Kind::resistance    ? QStringLiteral("Op_R")
           : kind == Elem_Kind::capacitance ? QStringLiteral("Op_C")
                                            : QStringLiteral("Op_G");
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

// One exclusive group of the window as a person sees it: the buttons in the order they are
// drawn, and the one that is checked in the state.
struct Choice_Group {
    QString name;
    QStringList buttons;
    QString checked;
};

// The two option groups and the five colour columns (white at the top down to black, then
// gold and silver, which columns 1 and 2 do not have).
inline std::vector<Choice_Group> choice_groups(const model::State& state) {
    std::vector<Choice_Group> groups{
        {QStringLiteral("Элемент"),
         {QStringLiteral("Op_R"), QStringLiteral("Op_C"), QStringLiteral("Op_G")},
         kind_option(state.kind)},
        {QStringLiteral("Кол-во полос"),
         {QStringLiteral("L3_En"), QStringLiteral("L4_En"), QStringLiteral("L5_En")},
         QStringLiteral("L%1_En").arg(state.bands)},
    };
    for (int band = 1; band <= 5; ++band) {
        Choice_Group column{QStringLiteral("Column%1").arg(band), {}, {}};
        for (int index : {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 10, 11}) {
            if (index < expected::swatches_in_column(band)) {
                column.buttons << QStringLiteral("L%1_%2").arg(band).arg(index);
            }
        }
        column.checked =
            QStringLiteral("L%1_%2").arg(band).arg(state.selection[std::size_t(band - 1)]);
        groups.push_back(column);
    }
    return groups;
}

// Whether the button is shown inside its group in the state: inductance hides the option
// "5" and the digit colours of band 4, five bands hide gold and silver in column 3.
inline bool shown_in_group(const model::State& state, const QString& button) {
    if (button == QStringLiteral("L5_En")) {
        return state.kind != Elem_Kind::inductance;
    }
    if (button == QStringLiteral("L3_10") || button == QStringLiteral("L3_11")) {
        return state.bands != 5;
    }
    bool digit = false;
    if (button.startsWith(QStringLiteral("L4_")) && button.mid(3).toInt(&digit) < 10 && digit) {
        return state.kind != Elem_Kind::inductance;
    }
    return true;
}

// Where Tab enters the group: its checked button, or its top shown one when that is hidden.
inline QString entry_of(const model::State& state, const Choice_Group& group) {
    if (shown_in_group(state, group.checked)) {
        return group.checked;
    }
    for (const QString& button : group.buttons) {
        if (shown_in_group(state, button)) {
            return button;
        }
    }
    return {};
}

// The window agrees with the state in everything the probe reads (window_probe.h).
inline void expect_window_is(Window_Driver& ui, const model::State& state,
                             const std::string& step) {
    for (const std::string& difference : Window_Probe(ui.window()).differences(state)) {
        ADD_FAILURE() << difference << " after " << step;
    }
}

} // namespace keys
