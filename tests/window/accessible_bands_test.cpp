// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
// What a screen reader sees of the swatches and band bars, and what its press does: every
// swatch is a button named after its band and colour, every bar is named after the colour
// it shows, and a press on a hidden swatch changes nothing at all.

#include "design_layout.h"
#include "window_driver.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLineEdit>
#include <array>
#include <gtest/gtest.h>

namespace {

using Selections = std::array<Colour_Index, 5>;

struct Step {
    enum How { mouse, reader_press };
    How how;
    const char* control;
    Selections after; // band 1 to 5; unchanged when the press must do nothing
    bool ignored;     // a press on a hidden swatch
};

constexpr auto mouse = Step::mouse;
constexpr auto press = Step::reader_press;
constexpr bool ignored = true;

// From five white bands with resistance: presses and clicks through three bands, back to
// five (gold kept on band 3), and inductance (band 4 turned gold).
// clang-format off
const Step steps[] = {
    {press, "L1_4",  {4, 9, 9, 9, 9},     false},
    {mouse, "L2_7",  {4, 7, 9, 9, 9},     false},
    {press, "L3_10", {4, 7, 9, 9, 9},     ignored}, // hidden with five bands
    {mouse, "L3_En", {4, 7, 9, 9, 9},     false},
    {press, "L3_10", {4, 7, 10, 9, 9},    false},
    {press, "L4_0",  {4, 7, 10, 9, 9},    ignored}, // column 4 hidden with three bands
    {press, "L5_11", {4, 7, 10, 9, 9},    ignored},
    {mouse, "L5_En", {4, 7, 10, 9, 9},    false},
    {press, "L3_11", {4, 7, 10, 9, 9},    ignored},
    {press, "L5_11", {4, 7, 10, 9, 11},   false},
    {mouse, "Op_G",  {4, 7, 10, 10, 11},  false},
    {press, "L4_0",  {4, 7, 10, 10, 11},  ignored}, // an inductor's band 4 is gold or silver
    {press, "L4_11", {4, 7, 10, 11, 11},  false},
    {press, "L5_0",  {4, 7, 10, 11, 11},  ignored}, // no fifth band for an inductor
    {mouse, "L1_0",  {0, 7, 10, 11, 11},  false},
};
// clang-format on

QString accessible_name(QWidget* widget) {
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(widget);
    return node ? node->text(QAccessible::Name) : QString();
}

void reader_press(QWidget* widget) {
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(widget);
    ASSERT_NE(node, nullptr);
    // A hidden swatch may offer no action at all; offered or not, it must do nothing.
    if (QAccessibleActionInterface* actions = node->actionInterface()) {
        actions->doAction(QAccessibleActionInterface::pressAction());
    }
}

QStringList output_texts(const Window_Driver& ui) {
    QStringList texts;
    for (const char* box : {"Result", "Ed_Izm", "Result2", "R_Full", "Result3", "Result4"}) {
        texts << ui.text(box);
    }
    return texts;
}

void expect_names_and_actions(Window_Driver& ui, const Selections& selections, int step) {
    for (int band = 1; band <= 5; ++band) {
        for (int index = 0; index < (band <= 2 ? 10 : 12); ++index) {
            const QString name = QStringLiteral("L%1_%2").arg(band).arg(index);
            QWidget* swatch = ui.control(name);
            ASSERT_NE(swatch, nullptr);
            EXPECT_EQ(accessible_name(swatch),
                      QStringLiteral("Полоса %1: %2").arg(band).arg(design::colour_name(index)))
                << "step " << step << ", " << name.toStdString();
            QAccessibleInterface* node = QAccessible::queryAccessibleInterface(swatch);
            // Choosable items of their column, checked when their band holds their colour.
            EXPECT_EQ(node->role(), QAccessible::RadioButton) << name.toStdString();
            if (ui.shown(name)) {
                ASSERT_NE(node->actionInterface(), nullptr) << name.toStdString();
                EXPECT_TRUE(node->actionInterface()->actionNames().contains(
                    QAccessibleActionInterface::pressAction()))
                    << "step " << step << ", " << name.toStdString();
            }
        }
        const int colour = selections[static_cast<std::size_t>(band - 1)];
        const QString bar = QStringLiteral("Line%1").arg(band);
        EXPECT_EQ(accessible_name(ui.control(bar)),
                  QStringLiteral("Полоса %1, цвет: %2").arg(band).arg(design::colour_name(colour)))
            << "step " << step << ", " << bar.toStdString();
        EXPECT_EQ(hex(ui.bar_colour(band)), hex(design::swatch_colour(colour)))
            << "step " << step << ", " << bar.toStdString();
    }
}

TEST(Accessible_Bands, NamesFollowEveryChoiceAndPressesOnHiddenSwatchesChangeNothing) {
    Window_Driver ui;
    expect_names_and_actions(ui, {9, 9, 9, 9, 9}, 0);
    int number = 0;
    for (const Step& step : steps) {
        ++number;
        const QStringList before = output_texts(ui);
        if (step.how == Step::mouse) {
            ui.click(step.control);
        } else {
            reader_press(ui.control(step.control));
        }
        EXPECT_EQ(ui.window().band_selections(), step.after)
            << "step " << number << ": " << step.control;
        if (step.ignored) {
            EXPECT_EQ(output_texts(ui), before) << "step " << number << ": " << step.control;
        }
        expect_names_and_actions(ui, step.after, number);
    }
}

} // namespace
