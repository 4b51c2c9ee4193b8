// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
// An option button is its whole rectangle: a click anywhere in it, not only on the round
// mark or the caption, selects it and runs its handler, with the usual press feedback.

#include "keyboard_driving.h"

#include <QRadioButton>

namespace {

constexpr auto R = Elem_Kind::resistance;
constexpr auto C = Elem_Kind::capacitance;
constexpr auto L = Elem_Kind::inductance;

struct Target {
    model::Click before; // clicked at its mark first, so that the target is not selected
    model::Click click;
};

const Target targets[] = {
    {model::element_kind(C), model::element_kind(R)},
    {model::element_kind(R), model::element_kind(C)},
    {model::element_kind(C), model::element_kind(L)},
    {model::band_count(5), model::band_count(3)},
    {model::band_count(3), model::band_count(4)},
    {model::band_count(4), model::band_count(5)},
};

// Across the rectangle: left edge, the empty part right of the caption, the right edge,
// near the top and the bottom.
const QPointF places[] = {{0.02, 0.5}, {0.55, 0.5}, {0.98, 0.5}, {0.8, 0.08}, {0.3, 0.92}};

QPoint place_in(const QRect& rect, QPointF fraction) {
    return {rect.left() + static_cast<int>(fraction.x() * (rect.width() - 1)),
            rect.top() + static_cast<int>(fraction.y() * (rect.height() - 1))};
}

TEST(Option_Area, AClickAnywhereInTheOptionSelectsItAndRunsItsHandler) {
    for (const Target& target : targets) {
        for (const QPointF& place : places) {
            Window_Driver ui;
            ui.click(target.before.control);
            const model::State state = model::after({}, target.before);
            ui.click_at(place_in(ui.geometry_in_window(target.click.control), place));
            const std::string step = target.click.control.toStdString() + " clicked at " +
                                     std::to_string(place.x()) + ", " + std::to_string(place.y());
            keys::expect_window_is(ui, model::after(state, target.click), step);
        }
    }
}

TEST(Option_Area, APressFarFromTheMarkShowsThePressAndTheReleaseSelects) {
    Window_Driver ui;
    auto* capacitance = ui.get<QRadioButton>("Op_C");
    const QPoint right_end = place_in(ui.geometry_in_window("Op_C"), {0.95, 0.5});
    QTest::mousePress(ui.window().windowHandle(), Qt::LeftButton, Qt::NoModifier, right_end);
    EXPECT_TRUE(capacitance->isDown());
    EXPECT_FALSE(capacitance->isChecked()) << "a press alone chooses nothing";
    QTest::mouseRelease(ui.window().windowHandle(), Qt::LeftButton, Qt::NoModifier, right_end);
    EXPECT_FALSE(capacitance->isDown());
    EXPECT_TRUE(capacitance->isChecked());
    EXPECT_TRUE(ui.shown("Result4"));
}

TEST(Option_Area, AClickJustOutsideTheOptionLeavesItAlone) {
    Window_Driver ui;
    const QRect rect = ui.geometry_in_window("Op_C");
    ui.click_at({rect.right() + 2, rect.center().y()});
    ui.click_at({rect.center().x(), rect.bottom() + 2});
    EXPECT_TRUE(ui.selected("Op_R"));
    EXPECT_FALSE(ui.selected("Op_C"));
}

} // namespace
