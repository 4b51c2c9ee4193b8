// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
// Where the focus goes when a choice hides the control that has it (column 5 when three
// bands are chosen, the option "5" or band 4's digits with inductance, the voltage box when
// capacitance is left, gold in column 3 with five bands): to the option just chosen, unless
// the focused group's own check moved on and took the focus with it; never to an unrelated
// control. The same whichever way the choice is made: a screen reader's Press or Toggle, a
// choice in code, a click. A choice that hides nothing leaves the focus where it is.

#include "keyboard_driving.h"
#include "state_routes.h"
#include "toolkit.h"

#include <QAccessible>
#include <QRadioButton>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

struct Channel {
    const char* name;
    std::function<void(Window_Driver&, const QString&)> choose;
};

void act(Window_Driver& ui, const QString& name, const QString& action) {
    QAccessible::queryAccessibleInterface(ui.control(name))->actionInterface()->doAction(action);
}

const Channel channels[] = {
    {"a screen reader's Press",
     [](Window_Driver& ui, const QString& option) {
         act(ui, option, QAccessibleActionInterface::pressAction());
     }},
    {"a screen reader's Toggle",
     [](Window_Driver& ui, const QString& option) {
         act(ui, option, QAccessibleActionInterface::toggleAction());
     }},
    {"a choice in code",
     [](Window_Driver& ui, const QString& option) {
         toolkit::select(ui.get<QRadioButton>(option));
     }},
    {"a click", [](Window_Driver& ui, const QString& option) { ui.click(option); }},
};

// The group the control belongs to, or none.
const keys::Choice_Group* group_of(const std::vector<keys::Choice_Group>& groups,
                                   const QString& control) {
    for (const keys::Choice_Group& group : groups) {
        if (group.buttons.contains(control)) {
            return &group;
        }
    }
    return nullptr;
}

bool shown_after(const model::State& state, const QString& control);

// Where the focus should be after the option is chosen by the channel, the focus being on
// the control before; worked out from the states before and after alone.
QString expected_focus(const model::State& before, const model::State& after,
                       const QString& focused, const QString& option, const Channel& channel) {
    if (std::string_view(channel.name) == "a click") {
        return option; // a click gives the focus to what it clicks, as anywhere
    }
    const auto groups_before = keys::choice_groups(before);
    const auto groups_after = keys::choice_groups(after);
    if (const keys::Choice_Group* group = group_of(groups_before, focused)) {
        if (group->buttons.contains(option)) {
            return option;
        }
        const QString now = group_of(groups_after, focused)->checked;
        if (now != group->checked && keys::shown_in_group(after, now)) {
            return now; // the check of the focused group moved on, the focus with it
        }
    }
    return shown_after(after, focused) ? focused : option;
}

// Whether the control is shown in the state: a swatch with its column, the option "5" and
// every swatch as shown_in_group says, the voltage box with capacitance.
bool shown_after(const model::State& state, const QString& control) {
    if (control.startsWith(u"L"_s) && !control.endsWith(u"_En"_s)) {
        return control.mid(1, 1).toInt() <= state.bands && keys::shown_in_group(state, control);
    }
    if (control == u"Result4"_s) {
        return state.kind == Elem_Kind::capacitance;
    }
    return keys::shown_in_group(state, control);
}

class Hidden_Focus : public ::testing::TestWithParam<model::Route> {
protected:
    void SetUp() override { keys::activate(ui); }

    // Back to the route's state by code, however the choice left it.
    void restore(const model::State& state) {
        toolkit::select(ui.get<QRadioButton>(keys::kind_option(state.kind)));
        toolkit::select(ui.get<QRadioButton>(QStringLiteral("L%1_En").arg(state.bands)));
        for (int band = 1; band <= 5; ++band) {
            ui.window().Swatch_Click(band, state.selection[std::size_t(band - 1)]);
        }
    }

    // The controls that may have the focus when the choice is made: the options, each shown
    // column's chosen colour and its gold, the nominal and voltage boxes and Exit.
    QStringList focus_places(const model::State& state) const {
        QStringList places{u"Op_R"_s, u"Op_C"_s, u"Op_G"_s, u"L3_En"_s, u"L4_En"_s, u"L5_En"_s};
        for (int band = 1; band <= state.bands; ++band) {
            places << QStringLiteral("L%1_%2").arg(band).arg(
                state.selection[std::size_t(band - 1)]);
            if (band >= 3) {
                places << QStringLiteral("L%1_10").arg(band);
            }
        }
        places << u"Result"_s << u"Result4"_s << u"Exit_Btn"_s;
        QStringList shown;
        for (const QString& place : places) {
            if (ui.shown(place) && !shown.contains(place)) {
                shown << place;
            }
        }
        return shown;
    }

    void expect_window_is(const model::State& state, const std::string& step) {
        for (const std::string& difference : probe.differences(state)) {
            ADD_FAILURE() << difference << " after " << step;
        }
    }

    Window_Driver ui;
    const Window_Probe probe{ui.window()};
};

TEST_P(Hidden_Focus, AChoiceThatHidesTheFocusedControlLeavesTheFocusOnTheChoice) {
    model::State state;
    for (const QString& name : GetParam().clicks) {
        ui.click(name);
        state = model::after(state, name);
    }
    // The voltage box keeps its last text while capacitance is not chosen.
    model::State current = state;
    // Each case by one of the channels in turn: they all come to the same choice, and over
    // the routes every channel meets every kind of case.
    std::size_t turn = std::hash<std::string>{}(GetParam().name);
    int hid_the_focus = 0;
    for (const char* option : {"Op_R", "Op_C", "Op_G", "L3_En", "L4_En", "L5_En"}) {
        if (!ui.shown(option) || ui.selected(option)) {
            continue;
        }
        const model::State after = model::after(current, QString::fromLatin1(option));
        for (const QString& place : focus_places(state)) {
            const Channel& channel = channels[turn++ % std::size(channels)];
            const std::string step = std::string(channel.name) + " on " + option +
                                     " with the focus on " + place.toStdString();
            ui.control(place)->setFocus(Qt::OtherFocusReason);
            ASSERT_EQ(keys::focused(), place) << step;
            channel.choose(ui, QString::fromLatin1(option));
            expect_window_is(after, step);
            const QString wanted =
                expected_focus(state, after, place, QString::fromLatin1(option), channel);
            EXPECT_EQ(keys::focused(), wanted) << step;
            const QWidget* focus = QApplication::focusWidget();
            EXPECT_TRUE(focus && focus->isVisible() && ui.window().isAncestorOf(focus)) << step;
            hid_the_focus += wanted != place;
            // A restore gone wrong shows in the next case's check of the window.
            restore(state);
            if (state.kind != Elem_Kind::capacitance) {
                current.voltage_text = after.voltage_text;
            }
        }
    }
    // Every state offers a choice that hides something the focus can be on.
    EXPECT_GT(hid_the_focus, 0);
}

INSTANTIATE_TEST_SUITE_P(States, Hidden_Focus, ::testing::ValuesIn(model::routes),
                         model::route_name);

// The cases a keyboard user meets first, spelled out.
TEST(Hidden_Focus_Cases, ThreeBandsOrInductanceFromColumnFiveFocusTheOptionChosen) {
    const std::pair<const char*, const char*> cases[] = {
        {"L3_En", "L3_En"}, {"L4_En", "L4_En"}, {"Op_G", "Op_G"}};
    for (const auto& [option, focus] : cases) {
        Window_Driver ui;
        keys::activate(ui);
        keys::tab_to(ui, u"Column5"_s);
        act(ui, QString::fromLatin1(option), QAccessibleActionInterface::pressAction());
        EXPECT_EQ(keys::focused(), QString::fromLatin1(focus)) << option;
        EXPECT_FALSE(ui.shown("L5_9")) << option;
        EXPECT_EQ(keys::ring(ui), QString::fromLatin1(focus))
            << option << ": the ring goes along, as the keyboard had it";
    }
}

TEST(Hidden_Focus_Cases, InductanceFromBandFoursDigitMovesTheFocusToItsGold) {
    Window_Driver ui;
    keys::activate(ui);
    ui.click("L4_3");
    ASSERT_EQ(keys::focused(), u"L4_3"_s);
    act(ui, u"Op_G"_s, QAccessibleActionInterface::pressAction());
    EXPECT_EQ(keys::focused(), u"L4_10"_s) << "band 4 becomes gold and its column keeps the focus";
    EXPECT_EQ(keys::ring(ui), u""_s) << "no ring: the keyboard was not used";
}

// A screen reader may act while another window is active: the window's own focus, which it
// gets back when it is activated again, goes to the choice the same way.
TEST(Hidden_Focus_Cases, AnInactiveWindowGetsTheFocusBackOnTheChoice) {
    Window_Driver ui;
    ui.control("L5_9")->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(ui.window().focusWidget(), ui.control("L5_9"));
    act(ui, u"L3_En"_s, QAccessibleActionInterface::pressAction());
    EXPECT_EQ(ui.window().focusWidget(), ui.control("L3_En"));
    keys::activate(ui);
    EXPECT_EQ(keys::focused(), u"L3_En"_s);
}

} // namespace
