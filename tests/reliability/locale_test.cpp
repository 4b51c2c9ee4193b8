// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
// The window under one locale setting of the environment, given to this process by ctest
// (LANG unset, C, POSIX, an unknown name, LC_NUMERIC apart from LANG, ...). Whatever the
// setting, the window starts and its fractions use the decimal separator that the numeric
// locale names; EXPECTED_DECIMAL_SEPARATOR says which that is for this process.

#include "click_model.h"
#include "shown_texts.h"
#include "window_driver.h"
#include "window_probe.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <initializer_list>

namespace {

class Locale_Environment : public ::testing::Test {
protected:
    void SetUp() override {
        const char* expected = std::getenv("EXPECTED_DECIMAL_SEPARATOR");
        ASSERT_NE(expected, nullptr) << "the test's environment names no separator";
        separator = expected;
    }

    void click_all(std::initializer_list<const char*> controls) {
        for (const char* control : controls) {
            model = model::after(model, control);
            ui.click(control);
        }
    }

    std::string text(const char* box) const { return ui.text(box).toStdString(); }

    std::string separator;
    Window_Driver ui;
    model::State model;
};

TEST_F(Locale_Environment, FractionsUseTheSeparatorOfTheNumericLocale) {
    // Yellow, violet, gold, silver: 47 x 0.1 ohm, 10 %.
    click_all({"L4_En", "L1_4", "L2_7", "L3_10", "L4_11"});
    EXPECT_EQ(text("Result"), "47");
    EXPECT_EQ(text("Result2"), "0" + separator + "1");
    EXPECT_EQ(text("R_Full"), "4" + separator + "7 Ом");
    EXPECT_EQ(text("Result3"), "10% (K)");

    // Three bands, silver multiplier: 47 x 0.01 ohm.
    click_all({"L3_En", "L3_11"});
    EXPECT_EQ(text("Result2"), "0" + separator + "01");
    EXPECT_EQ(text("R_Full"), "0" + separator + "47 Ом");

    const Window_Probe probe(ui.window());
    EXPECT_EQ(probe.differences(model), std::vector<std::string>{});
}

TEST_F(Locale_Environment, FixedTextsKeepTheirCommasAndCyrillicLetters) {
    // Green tolerance band: the comma is part of the text in every locale.
    click_all({"L4_En", "L4_5"});
    EXPECT_EQ(text("Result3"), "0,5% (D)");
    EXPECT_EQ(text("Ed_Izm"), "Ом");

    click_all({"Op_C", "L5_En", "L5_11"});
    EXPECT_EQ(text("Result4"), "200v");
    EXPECT_EQ(text("Ed_Izm"), "пФ");

    EXPECT_EQ(caption_of(ui.control("Op_R")).toStdString(), "Сопротивление");
    EXPECT_EQ(caption_of(ui.control("Result4_Txt")).toStdString(), "Напряж.");
}

} // namespace
