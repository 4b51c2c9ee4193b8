// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
// Each exclusive group of the window, the two option groups and the five colour columns, is
// exactly one Tab stop in every state, wherever the focus is and whatever moved the check:
// the focused button while the group has the focus, else its checked button, else its top
// shown one. Qt itself moves the stop only when a button takes the focus, so a check moved by
// a screen reader or a checked button hidden by a choice would leave it on the wrong button.

#include "keyboard_driving.h"
#include "state_routes.h"
#include "top_window.h"

#include <QAccessible>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

using keys::press;

// Every group's Tab stops, as Qt's Tab sees them (the buttons with Qt::TabFocus).
void expect_one_tab_stop_each(Window_Driver& ui, const model::State& state,
                              const std::string& step) {
    const QWidget* focused = QApplication::focusWidget();
    const QString focus = focused ? focused->objectName() : QString();
    for (const keys::Choice_Group& group : keys::choice_groups(state)) {
        QStringList stops;
        for (const QString& button : group.buttons) {
            if (ui.control(button)->focusPolicy() & Qt::TabFocus) {
                stops << button;
            }
        }
        const QString wanted = group.buttons.contains(focus) ? focus : keys::entry_of(state, group);
        EXPECT_EQ(stops, QStringList{wanted}) << group.name.toStdString() << " after " << step;
    }
}

void press_accessibly(QWidget* button) {
    QAccessible::queryAccessibleInterface(button)->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
}

class Tab_Stops : public ::testing::TestWithParam<model::Route> {
protected:
    void SetUp() override { keys::activate(ui); }

    // Tab once round from the element kind, checking the stops at each step and where each
    // colour column is entered.
    void tab_round(const std::string& when) {
        ui.click(keys::kind_option(state_.kind));
        expect_one_tab_stop_each(ui, state_, "a click on the kind, " + when);
        const int stops = 2 + state_.bands + (state_.kind == Elem_Kind::capacitance ? 6 : 5) + 1;
        for (int i = 0; i < stops; ++i) {
            press(ui, Qt::Key_Tab);
            const std::string step = "Tab " + std::to_string(i + 1) + ", " + when;
            expect_one_tab_stop_each(ui, state_, step);
            for (const keys::Choice_Group& group : keys::choice_groups(state_)) {
                if (keys::stop() == group.name) {
                    EXPECT_EQ(keys::focused(), keys::entry_of(state_, group)) << step;
                }
            }
        }
        EXPECT_EQ(keys::focused(), keys::kind_option(state_.kind)) << "round, " << when;
        keys::expect_window_is(ui, state_, "going round, " + when);
    }

    Window_Driver ui;
    model::State state_;
};

TEST_P(Tab_Stops, EachGroupIsOneStopAfterClicksTabsAndAScreenReadersChoice) {
    for (const QString& name : GetParam().clicks) {
        ui.click(name);
        state_ = model::after(state_, name);
        expect_one_tab_stop_each(ui, state_, "a click on " + name.toStdString());
    }
    tab_round("after the route");
    // A screen reader picks a colour in columns the focus is not in: each stop moves with
    // the check, and Tab enters the columns at the new colours.
    for (int band = 1; band <= state_.bands; ++band) {
        const int index =
            band == 4 && state_.kind == Elem_Kind::inductance ? expected::silver : 4 + band;
        const QString swatch = QStringLiteral("L%1_%2").arg(band).arg(index);
        press_accessibly(ui.control(swatch));
        state_ = model::after(state_, model::swatch(band, index));
        expect_one_tab_stop_each(ui, state_, "a screen reader's press on " + swatch.toStdString());
    }
    tab_round("after a screen reader's choices");
}

INSTANTIATE_TEST_SUITE_P(States, Tab_Stops, ::testing::ValuesIn(model::routes), model::route_name);

// A chosen colour that a choice hides: the column's stop goes to its top shown swatch, and
// back to the colour when it is shown again. Band 4 of an inductor offers gold and silver only.
TEST(Tab_Stops_Of_Hidden_Colours, MoveToTheTopShownSwatchAndBack) {
    Window_Driver ui;
    keys::activate(ui);
    model::State state;
    const auto click = [&](const char* name) {
        ui.click(name);
        state = model::after(state, QString::fromLatin1(name));
        expect_one_tab_stop_each(ui, state, std::string("a click on ") + name);
    };
    for (const char* name : {"L4_En", "L3_10", "L4_3", "L5_En", "Op_R"}) {
        click(name);
    }
    EXPECT_EQ(state.selection[2], expected::gold) << "band 3 stays gold, hidden";
    keys::tab_to(ui, u"Column3"_s);
    EXPECT_EQ(keys::focused(), u"L3_9"_s);
    keys::expect_window_is(ui, state, "column 3 entered at its top: nothing picked");
    press(ui, Qt::Key_Tab);
    expect_one_tab_stop_each(ui, state, "Tab out of column 3");
    press(ui, Qt::Key_Backtab);
    EXPECT_EQ(keys::focused(), u"L3_9"_s) << "Shift+Tab enters it the same way";
    for (const char* name : {"L4_En", "Op_R"}) {
        click(name);
    }
    keys::tab_to(ui, u"Column3"_s);
    EXPECT_EQ(keys::focused(), u"L3_10"_s) << "gold shown again";
    click("Op_G");
    keys::tab_to(ui, u"Column4"_s);
    EXPECT_EQ(keys::focused(), u"L4_10"_s);
}

// A screen reader may put the focus on a swatch that is not chosen. Tab and Shift+Tab still
// leave the column at once, and it is entered again at its chosen colour.
TEST(Tab_Stops_Of_Hidden_Colours, AFocusedSwatchThatIsNotChosenIsTheStopOnlyWhileFocused) {
    Window_Driver ui;
    keys::activate(ui);
    const model::State state;
    keys::tab_to(ui, u"Column2"_s);
    QAccessible::queryAccessibleInterface(ui.control("L2_3"))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::setFocusAction());
    ASSERT_EQ(keys::focused(), u"L2_3"_s);
    expect_one_tab_stop_each(ui, state, "a screen reader's focus on L2_3");
    press(ui, Qt::Key_Backtab);
    EXPECT_EQ(keys::stop(), u"Column1"_s);
    expect_one_tab_stop_each(ui, state, "Shift+Tab from L2_3");
    press(ui, Qt::Key_Tab);
    EXPECT_EQ(keys::focused(), u"L2_9"_s);
    press(ui, Qt::Key_Tab);
    EXPECT_EQ(keys::stop(), u"Column3"_s);
    keys::expect_window_is(ui, state, "nothing picked");
}

// In the program the form sits in its top-level window, under the program's own title bar
// where the desktop draws none: Tab and Shift+Tab go round the form's stops there too, and
// never into the bar or out of the window.
TEST(Tab_Stops_In_The_Top_Window, TabAndShiftTabGoRoundTheFormAndNowhereElse) {
    const QStringList stops{u"Op_R"_s,   u"L5_En"_s,   u"L1_9"_s,    u"L2_9"_s,   u"L3_9"_s,
                            u"L4_9"_s,   u"L5_9"_s,    u"Result"_s,  u"Ed_Izm"_s, u"Result2"_s,
                            u"R_Full"_s, u"Result3"_s, u"Exit_Btn"_s};
    for (const bool own_title_bar : {false, true}) {
        SCOPED_TRACE(own_title_bar ? "under the program's own title bar" : "under the desktop's");
        auto* form = new Main_Window;
        const QPointer<QWidget> window = show_in_top_window(form, own_title_bar);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        ASSERT_EQ(keys::focused(), u"Op_R"_s);
        for (const bool forwards : {true, false}) {
            QStringList visited;
            for (qsizetype i = 0; i < 2 * stops.size(); ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                                forwards ? Qt::NoModifier : Qt::ShiftModifier);
                QWidget* focused = QApplication::focusWidget();
                ASSERT_TRUE(focused && form->isAncestorOf(focused))
                    << "Tab " << i + 1 << " left the form for "
                    << (focused ? focused->objectName().toStdString() : "nothing");
                visited << focused->objectName();
            }
            QStringList wanted;
            for (qsizetype i = 1; i <= 2 * stops.size(); ++i) {
                const qsizetype n = stops.size();
                wanted << stops[((forwards ? i : -i) % n + n) % n];
            }
            EXPECT_EQ(visited, wanted) << (forwards ? "Tab" : "Shift+Tab");
        }
        delete window.data();
    }
}

} // namespace
