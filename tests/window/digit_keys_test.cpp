// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
// Digit keys in a colour column: 0 to 9 pick that digit's colour as a click on its swatch
// does, where that swatch is shown, and move on to the next shown column. The columns are
// reached by Tab and keys go to whatever has the focus, so nothing here depends on how a
// column is made.

#include "keyboard_driving.h"
#include "state_routes.h"

#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>

using namespace Qt::StringLiterals;

namespace {

constexpr auto L = Elem_Kind::inductance;
using keys::press;

const Qt::Key digit_keys[] = {Qt::Key_0, Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4,
                              Qt::Key_5, Qt::Key_6, Qt::Key_7, Qt::Key_8, Qt::Key_9};

class Digit_Keys : public ::testing::TestWithParam<model::Route> {
protected:
    void SetUp() override { keys::activate(ui); }

    // From the element-kind option, the band-count option is one Tab on and the column of
    // band b another b.
    QWidget* tab_to_column(int band) {
        ui.click(keys::kind_option(state_.kind));
        for (int i = 0; i < 1 + band; ++i) {
            press(ui, Qt::Key_Tab);
        }
        return keys::stop_widget();
    }

    static bool shown_in(const model::State& state, int band, int index) {
        const auto clicks = model::clickable(state);
        return std::any_of(clicks.begin(), clicks.end(), [&](const model::Click& click) {
            return click.target == model::Click::Target::swatch && click.band == band &&
                   click.index == index;
        });
    }

    Window_Driver ui;
    model::State state_;
};

TEST_P(Digit_Keys, EachDigitInEachColumnActsAsAClickOnItsSwatchOrDoesNothing) {
    const model::Route& route = GetParam();
    for (const QString& name : route.clicks) {
        ui.click(name);
    }
    state_ = model::reached(route);
    const int bands = state_.bands;
    std::map<int, QWidget*> columns;
    for (int band = 1; band <= bands; ++band) {
        columns[band] = tab_to_column(band);
        ASSERT_NE(columns[band], nullptr);
    }
    int picked = 0, ignored = 0;
    for (int band = 1; band <= bands; ++band) {
        for (int digit = 0; digit <= 9; ++digit) {
            ASSERT_EQ(tab_to_column(band), columns[band]);
            const std::string step = "digit " + std::to_string(digit) + " in column " +
                                     std::to_string(band) + ", " + route.name;
            const bool shown = shown_in(state_, band, digit);
            press(ui, digit_keys[digit]);
            if (shown) {
                state_ = model::after(state_, model::swatch(band, digit));
                ++picked;
            } else {
                ++ignored;
            }
            keys::expect_window_is(ui, state_, step);
            // On to the next column; the last one keeps the focus.
            const int next = shown && band < bands ? band + 1 : band;
            EXPECT_EQ(keys::stop_widget(), columns[next]) << step;
        }
    }
    EXPECT_EQ(picked + ignored, 10 * bands);
    // Only inductance hides digit swatches: its fourth band is gold or silver.
    EXPECT_EQ(ignored, state_.kind == L && bands == 4 ? 10 : 0);
}

INSTANTIATE_TEST_SUITE_P(States, Digit_Keys, ::testing::ValuesIn(model::routes), model::route_name);

class Typing : public ::testing::Test {
protected:
    void SetUp() override { keys::activate(ui); }
    Window_Driver ui;
};

TEST_F(Typing, FourSevenTwoFromColumnOneSetsYellowVioletRed) {
    ui.click("L4_En");
    ui.click("Op_R");
    press(ui, Qt::Key_Tab);
    press(ui, Qt::Key_Tab);
    const QWidget* column_1 = keys::stop_widget();
    press(ui, Qt::Key_4);
    press(ui, Qt::Key_7);
    press(ui, Qt::Key_2);
    model::State state = model::after(model::after(model::State{}, "L4_En"), "L1_4");
    state = model::after(model::after(state, "L2_7"), "L3_2");
    keys::expect_window_is(ui, state, "4, 7, 2");
    EXPECT_EQ(ui.text("R_Full"), QStringLiteral("4,7 кОм"));
    // The tolerance column has the focus; 5 there is green, and the focus stays in it.
    const QWidget* column_4 = keys::stop_widget();
    EXPECT_NE(column_4, column_1);
    press(ui, Qt::Key_5, Qt::KeypadModifier);
    state = model::after(state, "L4_5");
    keys::expect_window_is(ui, state, "keypad 5 in the tolerance column");
    EXPECT_EQ(keys::stop_widget(), column_4);
    EXPECT_EQ(keys::ring(ui), u"L4_5"_s) << "the ring is on the picked colour";
    // A digit with Ctrl or Alt is no colour.
    press(ui, Qt::Key_1, Qt::ControlModifier);
    press(ui, Qt::Key_1, Qt::AltModifier);
    keys::expect_window_is(ui, state, "Ctrl+1 and Alt+1");
}

} // namespace
