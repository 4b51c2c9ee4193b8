// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
// Clicks on swatches, band-count options and element-kind options, each a real mouse click
// on the shown window: which controls show afterwards, which options are selected, what
// each band holds and how each bar is painted. Numbers below use a decimal comma.

#include "expected_ui.h"
#include "output_texts.h"
#include "state_routes.h"
#include "window_driver.h"
#include "window_probe.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using Sel = std::array<Colour_Index, 5>;
constexpr auto R = Elem_Kind::resistance;
constexpr auto C = Elem_Kind::capacitance;
constexpr auto L = Elem_Kind::inductance;

// The window against the click model's account of the state (window_probe.h).
void expect_window_is(Window_Driver& ui, const model::State& state, const std::string& how) {
    for (const std::string& difference : Window_Probe(ui.window()).differences(state)) {
        ADD_FAILURE() << difference << " after " << how;
    }
}

class Clicks : public ::testing::Test {
protected:
    Window_Driver ui;
    model::State state_;

    // Clicks each control and applies the click to the model.
    void click_all(const QStringList& names) {
        for (const QString& name : names) {
            ASSERT_TRUE(ui.shown(name)) << name.toStdString() << " should be clickable";
            ui.click(name);
            state_ = model::after(state_, name);
        }
    }

    void expect_window_is(const std::string& how) { ::expect_window_is(ui, state_, how); }

    // Every shown bar painted in the colour of its band's selection.
    void expect_painted_bars(const std::string& how) {
        for (const std::string& difference :
             Window_Probe(ui.window()).painted_differences(state_)) {
            ADD_FAILURE() << difference << " after " << how;
        }
    }
};

class Reaching_States : public Clicks, public ::testing::WithParamInterface<model::Route> {};

// At the start and after each click of the route, not only at its end.
TEST_P(Reaching_States, ShowsExactlyTheControlsOfTheState) {
    expect_window_is("nothing");
    QStringList so_far;
    for (const QString& name : GetParam().clicks) {
        click_all({name});
        so_far << name;
        expect_window_is(so_far.join(u' ').toStdString());
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, Reaching_States, ::testing::ValuesIn(model::routes),
                         model::route_name);

TEST(Routes, LeadToEveryReachableState) {
    std::set<int> reached;
    for (const model::Route& route : model::routes) {
        const model::State state = model::reached(route);
        reached.insert(expected::row_number(state.kind, state.bands));
    }
    EXPECT_EQ(reached.size(), expected::reachable_states.size());
    EXPECT_FALSE(reached.contains(-1));
}

// A scenario is a few rounds of clicks; after each round the selected options and every
// control's visibility match the state, each band holds its selection with its bar painted
// in that colour, and, where given, the output boxes show the texts worked out by hand.
using Texts = Output_Texts;

struct Round {
    QStringList clicks;
    Elem_Kind kind;
    int bands;
    Sel selections;
    std::optional<Texts> texts;
};

struct Scenario {
    const char* name;
    std::vector<Round> rounds;
};

constexpr auto no_texts = std::nullopt;

// clang-format off
const Scenario scenarios[] = {
    {"SwatchPaintsItsBarAndStoresItsIndex", {
        // Five bands: digits 4, 7, 6, multiplier gold, tolerance brown.
        {{u"L1_4"_s, u"L2_7"_s, u"L3_6"_s, u"L4_10"_s, u"L5_1"_s}, R, 5, {4, 7, 6, 10, 1},
         Texts{"476", "Ом", "0,1", "47,6 Ом", "1% (F)", ""}},
        // The same swatch again paints and stores the same.
        {{u"L3_6"_s}, R, 5, {4, 7, 6, 10, 1}, no_texts}}},
    {"RedBandFiveSurvivesThreeBandsAndComesBack", {
        {{u"L5_2"_s, u"L3_En"_s}, R, 3, {9, 9, 9, 9, 2}, no_texts},
        {{u"L5_En"_s}, R, 5, {9, 9, 9, 9, 2}, no_texts}}},
    {"FiveThreeFiveKeepsBarsFourAndFive", {
        {{u"L4_3"_s, u"L5_6"_s, u"L3_En"_s, u"L5_En"_s}, R, 5, {9, 9, 9, 3, 6}, no_texts}}},
    {"GoldBandThreeStaysGoldInFiveBandsAndShowsAQuestionMark", {
        {{u"L4_En"_s, u"L3_10"_s}, R, 4, {9, 9, 10, 9, 9},
         Texts{"99", "Ом", "0,1", "9,9 Ом", "+80% -20% (Z)", ""}},
        // Band 3 is a digit band here; gold has no digit.
        {{u"L5_En"_s}, R, 5, {9, 9, 10, 9, 9},
         Texts{"99?", "Ом", "1000000000", "?", "+80% -20% (Z)", ""}}}},
    {"SilverBandThreeReachesFiveBandResistanceThroughTheCapacitor", {
        // Capacitor, five bands: silver is band 3's multiplier; white band 5 is 90 volts.
        {{u"L3_En"_s, u"L3_11"_s, u"Op_C"_s, u"L5_En"_s}, C, 5, {9, 9, 11, 9, 9},
         Texts{"99", "пФ", "0,01", "0,99 пФ", "+80% -20% (Z)", "90v"}},
        // The hidden voltage box keeps its last text.
        {{u"Op_R"_s}, R, 5, {9, 9, 11, 9, 9},
         Texts{"99?", "Ом", "1000000000", "?", "+80% -20% (Z)", "90v"}}}},
    {"InductorFromFiveWhiteBandsTakesFourBandsAndAGoldFourth", {
        {{u"Op_G"_s}, L, 4, {9, 9, 9, 10, 9},
         Texts{"99", "мкГн", "1000000000", "99000 Гн", "5% (J)", ""}}}},
    {"InductorSetsABrownFourthBandToGold", {
        {{u"L4_En"_s, u"L4_1"_s}, R, 4, {9, 9, 9, 1, 9}, no_texts},
        {{u"Op_G"_s}, L, 4, {9, 9, 9, 10, 9}, no_texts}}},
    {"SilverFourthBandOfAnInductorStaysWhenResistanceIsChosen", {
        {{u"Op_G"_s, u"L4_11"_s}, L, 4, {9, 9, 9, 11, 9}, no_texts},
        {{u"Op_R"_s}, R, 4, {9, 9, 9, 11, 9}, no_texts}}},
    {"InductorThreeThenFourShowsBarFourInItsEarlierColour", {
        {{u"Op_G"_s, u"L4_11"_s, u"L3_En"_s}, L, 3, {9, 9, 9, 11, 9}, no_texts},
        {{u"L4_En"_s}, L, 4, {9, 9, 9, 11, 9}, no_texts}}},
    {"InductorThreeThenCapacitorKeepsThreeBandsAndShowsTheVoltage", {
        {{u"Op_G"_s, u"L3_En"_s, u"Op_C"_s}, C, 3, {9, 9, 9, 10, 9},
         Texts{"99", "пФ", "1000000000", "99000 мкФ", "+-20%", "500v"}}}},
    {"BandFiveComesBackAfterInductorResistorAndFiveBands", {
        {{u"L5_3"_s, u"Op_G"_s, u"Op_R"_s, u"L5_En"_s}, R, 5, {9, 9, 9, 10, 3}, no_texts}}},
};
// clang-format on

void PrintTo(const Scenario& scenario, std::ostream* os) {
    *os << scenario.name;
}

class Scenarios : public Clicks, public ::testing::WithParamInterface<Scenario> {};

TEST_P(Scenarios, EachRoundEndsInTheStateWithItsBandsAndTexts) {
    QStringList so_far;
    for (const Round& round : GetParam().rounds) {
        so_far += round.clicks;
        const std::string how = so_far.join(u' ').toStdString();
        SCOPED_TRACE("after " + how);
        click_all(round.clicks);
        // The model agrees with the state worked out by hand, and the window with the model.
        EXPECT_EQ(state_.kind, round.kind);
        EXPECT_EQ(state_.bands, round.bands);
        EXPECT_EQ(state_.selection, round.selections);
        expect_window_is(how);
        expect_painted_bars(how);
        if (round.texts) {
            expect_output_texts(ui, *round.texts, GetParam().name);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Clicks, Scenarios, ::testing::ValuesIn(scenarios),
                         [](const ::testing::TestParamInfo<Scenario>& param_info) {
                             return std::string(param_info.param.name);
                         });

TEST_F(Clicks, SwitchingBetweenResistorAndCapacitorChangesOnlyTheVoltageFieldAndTexts) {
    click_all({u"L4_En"_s, u"L1_4"_s, u"L2_7"_s, u"L3_2"_s, u"L4_10"_s});
    const model::State before = state_;
    click_all({u"Op_C"_s});
    expect_window_is("Op_C");
    EXPECT_TRUE(ui.shown("Result4"));
    EXPECT_TRUE(ui.shown("Result4_Txt"));
    EXPECT_EQ(ui.text(u"R_Full"_s), u"4700 пФ"_s);
    EXPECT_EQ(ui.text(u"Result4"_s), u"50v"_s);
    click_all({u"Op_R"_s});
    expect_window_is("Op_C Op_R");
    EXPECT_EQ(ui.text(u"Result4"_s), u"50v"_s) << "kept, though hidden";
    // Bands and band count as before; the probe saw every control shown as before but
    // the voltage field.
    EXPECT_EQ(state_.selection, before.selection);
    EXPECT_EQ(state_.bands, before.bands);
}

TEST_F(Clicks, Line3TakesBlueInEveryState) {
    std::set<int> visited;
    for (const model::Route& route : model::routes) {
        const model::State reached = model::reached(route);
        if (!visited.insert(expected::row_number(reached.kind, reached.bands)).second) {
            continue; // one route to each state is enough here
        }
        Window_Driver fresh;
        for (const QString& name : route.clicks) {
            fresh.click(name);
        }
        fresh.click("L3_6");
        EXPECT_EQ(fresh.window().band_selections()[2], 6) << route.name;
        EXPECT_EQ(hex(fresh.bar_colour(3)), hex(expected::index_colour[6])) << route.name;
        ::expect_window_is(fresh, model::after(reached, "L3_6"), std::string(route.name) + " L3_6");
    }
}

// Clicking the option already selected runs nothing: in particular, inductance chosen again
// neither resets band 4 to gold nor leaves three bands.
struct Again {
    const char* name;
    QStringList setup;
    const char* option;
};

// clang-format off
const Again agains[] = {
    {"ResistanceAtStart",        {},                          "Op_R"},
    {"FiveBandsAtStart",         {},                          "L5_En"},
    {"FourBands",                {u"L4_En"_s, u"L4_2"_s},           "L4_En"},
    {"ThreeBands",               {u"L3_En"_s, u"L3_11"_s},          "L3_En"},
    {"Capacitance",              {u"Op_C"_s, u"L5_4"_s},            "Op_C"},
    {"InductanceWithSilver",     {u"Op_G"_s, u"L4_11"_s},           "Op_G"},
    {"InductanceWithThreeBands", {u"Op_G"_s, u"L3_En"_s},           "Op_G"},
    {"FourBandsOfAnInductor",    {u"Op_G"_s, u"L4_11"_s},           "L4_En"},
};
// clang-format on

void PrintTo(const Again& again, std::ostream* os) {
    *os << again.name;
}

class Already_Selected : public Clicks, public ::testing::WithParamInterface<Again> {};

TEST_P(Already_Selected, OptionClickedAgainChangesNothing) {
    click_all(GetParam().setup);
    const model::State before = state_;
    click_all({QString::fromLatin1(GetParam().option)});
    EXPECT_EQ(state_, before) << "the model";
    expect_window_is(GetParam().option);
}

INSTANTIATE_TEST_SUITE_P(Options, Already_Selected, ::testing::ValuesIn(agains),
                         [](const ::testing::TestParamInfo<Again>& param_info) {
                             return std::string(param_info.param.name);
                         });

// Places with no click handler, in the window's client area.
struct Dead_Spot {
    const char* what;
    QPoint at;
};

// clang-format off
const Dead_Spot dead_spots[] = {
    {"Line1", {232, 72}},           {"Line3", {296, 73}},          {"Line5", {359, 72}},
    {"body", {248, 72}},            {"left lead", {207, 71}},      {"right lead", {405, 71}},
    {"outline", {192, 250}},        {"legend Label2", {400, 120}}, {"legend Label13", {400, 384}},
    {"header Label18", {232, 24}},  {"header Lab_5", {360, 24}},   {"Label21", {400, 24}},
    {"caption Label14", {40, 172}}, {"caption Label22", {40, 210}}, {"Label17", {89, 192}},
    {"heading Label23", {30, 18}},  {"frame Frame2", {150, 12}},   {"frame Frame1", {100, 156}},
    {"output box Result", {35, 190}}, {"output box R_Full", {96, 230}},
    {"window background", {150, 340}},
    {"hidden L3_10", {295, 360}},   {"hidden Result4", {60, 318}},
};
// clang-format on

TEST_F(Clicks, ClicksWhereNoHandlerListensChangeNothing) {
    for (const Dead_Spot& spot : dead_spots) {
        ui.click_at(spot.at);
        expect_window_is(std::string("a click on ") + spot.what);
    }
}

TEST_F(Clicks, HiddenSwatchesOfAnInductorsColumnFourTakeNoClicks) {
    click_all({u"Op_G"_s});
    for (int index : {0, 3, 9}) {
        ui.click_at(ui.click_point(QStringLiteral("L4_%1").arg(index)));
    }
    ui.click_at(ui.click_point("L5_2"));
    expect_window_is("clicks on hidden L4_0, L4_3, L4_9 and L5_2");
}

TEST_F(Clicks, OnlyALeftPressAndReleaseOnTheSameSwatchCountsAsAClick) {
    QWindow* window = ui.window().windowHandle();
    // Pressed on one swatch, released on another.
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, ui.click_point("L1_4"));
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, ui.click_point("L1_5"));
    expect_window_is("a press and release on different swatches");
    // Pressed and not yet released.
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, ui.click_point("L2_3"));
    expect_window_is("a press with the button still down");
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, ui.click_point("L2_3"));
    EXPECT_EQ(ui.window().band_selections()[1], 3) << "once released on the same swatch";
    state_ = model::after(state_, "L2_3");
    expect_window_is("a release on the same swatch");
    // The right button is not a click.
    QTest::mouseClick(window, Qt::RightButton, Qt::NoModifier, ui.click_point("L3_7"));
    expect_window_is("a right click");
}

// A right click while the left button is down changes nothing about the left click, on a
// swatch as on an option: both are buttons of one kind.
TEST_F(Clicks, ARightClickDuringALeftPressLeavesTheLeftClickAsItIs) {
    QWindow* window = ui.window().windowHandle();
    for (const char* control : {"L2_3", "L4_En"}) {
        const QPoint at = ui.click_point(control);
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, at);
        QMouseEvent right_press(QEvent::MouseButtonPress, QPointF(at), QPointF(at),
                                window->mapToGlobal(QPointF(at)), Qt::RightButton,
                                Qt::LeftButton | Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(window, &right_press);
        QMouseEvent right_release(QEvent::MouseButtonRelease, QPointF(at), QPointF(at),
                                  window->mapToGlobal(QPointF(at)), Qt::RightButton, Qt::LeftButton,
                                  Qt::NoModifier);
        QApplication::sendEvent(window, &right_release);
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at);
    }
    EXPECT_EQ(ui.window().band_selections()[1], 3) << "L2_3 picked";
    EXPECT_TRUE(ui.selected("L4_En"));
    state_ = model::after(model::after(state_, "L2_3"), "L4_En");
    expect_window_is("left clicks on L2_3 and L4_En with right clicks inside");
}

TEST_F(Clicks, TypingIntoAnOutputBoxChangesNothing) {
    for (const char* name : {"Result", "R_Full", "Result3"}) {
        auto* box = ui.get<QLineEdit>(name);
        const QString before = box->text();
        box->setFocus();
        QTest::keyClicks(box, u"12,5"_s);
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClick(box, Qt::Key_Delete);
        EXPECT_EQ(box->text(), before) << name;
        box->selectAll();
        EXPECT_EQ(box->selectedText(), before) << name << " text can still be selected";
    }
}

} // namespace
