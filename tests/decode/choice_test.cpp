// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
// The rules of a choice against the tests' own model of a click (click_reference): every
// option and every swatch in every reachable state, shown or hidden, a long walk of clicks,
// and the choices that lead from one reading to another.

#include "band_reference.h"
#include "choice.h"
#include "click_reference.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <regex>
#include <string>

namespace {

constexpr auto R = Elem_Kind::resistance;
constexpr auto C = Elem_Kind::capacitance;
constexpr auto L = Elem_Kind::inductance;

// The choice a click on the control of that name makes.
Choice choice_of(const std::string& control) {
    static const std::regex swatch("L([1-5])_([0-9]+)");
    static const std::regex count("L([345])_En");
    std::smatch match;
    if (std::regex_match(control, match, count)) {
        return Band_Count_Choice{std::stoi(match[1])};
    }
    if (std::regex_match(control, match, swatch)) {
        return Colour_Choice{std::stoi(match[1]), static_cast<Colour_Index>(std::stoi(match[2]))};
    }
    return Kind_Choice{control == "Op_R" ? R : control == "Op_C" ? C : L};
}

bool is_choice(const std::string& control) {
    static const std::regex choices("Op_[RCG]|L[345]_En|L[1-5]_([0-9]|1[01])");
    return std::regex_match(control, choices);
}

Reading reading_of(const reference::Click_State& s) {
    return {s.kind, s.bands, s.selection};
}

const reference::Shown& shown_row(Elem_Kind kind, int bands) {
    for (const reference::Shown& row : reference::reachable_states) {
        if (row.kind == kind && row.bands == bands) {
            return row;
        }
    }
    ADD_FAILURE() << "unreachable state " << reference::describe(kind, bands);
    return reference::reachable_states[0];
}

std::string describe(const Reading& r) {
    std::string out = reference::describe(r.kind, r.Band_Count) + " {";
    for (const Colour_Index i : r.Band_Sel) {
        out += ' ' + std::to_string(i);
    }
    return out + " }";
}

// A click on a shown control does what the model says. A hidden option takes no click, so
// its choice changes nothing; a colour for a hidden band or swatch (which code chooses) is
// kept as the model keeps it.
void expect_every_choice_as_the_model(const reference::Click_State& state) {
    for (const auto& [control, shown] : reference::visibility(shown_row(state.kind, state.bands))) {
        if (!is_choice(control)) {
            continue;
        }
        const bool option = control.starts_with("Op_") || control.ends_with("_En");
        const Reading expected =
            shown || !option ? reading_of(reference::after(state, control)) : reading_of(state);
        EXPECT_EQ(choose(reading_of(state), choice_of(control)), expected)
            << control << (shown ? " (shown)" : " (hidden)") << " from "
            << describe(reading_of(state));
    }
}

TEST(Choice, EveryOptionAndSwatchOfEveryStateChoosesAsAClickDoes) {
    for (const reference::Shown& row : reference::reachable_states) {
        // Colours that differ band by band and from what the clicks choose.
        for (const std::array<std::int16_t, 5>& selection :
             {std::array<std::int16_t, 5>{9, 9, 9, 9, 9}, {1, 0, 10, 11, 5}, {4, 7, 11, 2, 0}}) {
            expect_every_choice_as_the_model({row.kind, row.bands, selection, ""});
        }
    }
}

TEST(Choice, ALongWalkOfClicksOnShownControlsStaysWithTheModel) {
    std::mt19937 random(20270104);
    reference::Click_State model;
    Reading reading;
    for (int step = 0; step < 5000; ++step) {
        std::vector<std::string> shown;
        for (const auto& [control, visible] :
             reference::visibility(shown_row(model.kind, model.bands))) {
            if (visible && is_choice(control)) {
                shown.push_back(control);
            }
        }
        const std::string& control =
            shown[std::uniform_int_distribution<std::size_t>(0, shown.size() - 1)(random)];
        model = reference::after(model, control);
        reading = choose(reading, choice_of(control));
        ASSERT_EQ(reading, reading_of(model)) << "step " << step << ": " << control;
    }
}

// Where the rules of the kind and the count meet: inductance from three or five bands, a
// choice of five bands it does not offer; colours for hidden bands and swatches kept, and
// none a column lacks.
TEST(Choice, TheInductorIsFourBandsWithAGoldFourthAndOffersNoFifth) {
    struct Case {
        Reading from;
        Choice choice;
        Reading to;
    };
    const Case cases[] = {
        {{R, 5, {1, 2, 3, 4, 5}}, Kind_Choice{L}, {L, 4, {1, 2, 3, 10, 5}}},
        {{C, 3, {1, 2, 3, 4, 5}}, Kind_Choice{L}, {L, 4, {1, 2, 3, 10, 5}}},
        {{L, 3, {1, 2, 3, 11, 5}}, Kind_Choice{L}, {L, 3, {1, 2, 3, 11, 5}}},
        {{L, 4, {1, 2, 3, 11, 5}}, Kind_Choice{R}, {R, 4, {1, 2, 3, 11, 5}}},
        {{L, 4, {1, 2, 3, 11, 5}}, Band_Count_Choice{5}, {L, 4, {1, 2, 3, 11, 5}}},
        {{L, 4, {1, 2, 3, 11, 5}}, Colour_Choice{4, 5}, {L, 4, {1, 2, 3, 5, 5}}},
        {{L, 4, {1, 2, 3, 11, 5}}, Colour_Choice{1, 10}, {L, 4, {1, 2, 3, 11, 5}}},
        {{R, 5, {1, 2, 3, 4, 5}}, Colour_Choice{3, 10}, {R, 5, {1, 2, 10, 4, 5}}},
        {{R, 4, {1, 2, 3, 4, 5}}, Colour_Choice{3, 10}, {R, 4, {1, 2, 10, 4, 5}}},
        {{R, 4, {1, 2, 3, 4, 5}}, Colour_Choice{1, 11}, {R, 4, {1, 2, 3, 4, 5}}},
        {{R, 4, {1, 2, 3, 4, 5}}, Colour_Choice{5, 0}, {R, 4, {1, 2, 3, 4, 0}}},
        {{R, 4, {1, 2, 3, 4, 5}}, Colour_Choice{6, 0}, {R, 4, {1, 2, 3, 4, 5}}},
        {{R, 4, {1, 2, 3, 4, 5}}, Colour_Choice{2, 12}, {R, 4, {1, 2, 3, 4, 5}}},
        {{R, 4, {1, 2, 3, 4, 5}}, Band_Count_Choice{6}, {R, 4, {1, 2, 3, 4, 5}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(choose(c.from, c.choice), c.to) << describe(c.from) << " to " << describe(c.to);
    }
}

// Whether every band the reading shows holds a colour its column shows now. Not every
// reading clicks reach is one: gold chosen in column 3 of four bands stays when five are
// chosen, where the column offers no gold.
bool shows_only_offered_colours(const Reading& r) {
    const auto visible = reference::visibility(shown_row(r.kind, r.Band_Count));
    for (int band = 1; band <= shown_band_count(r.kind, r.Band_Count); ++band) {
        const std::string name = reference::swatch_name(band, r.band(band));
        const auto at = std::find_if(visible.begin(), visible.end(),
                                     [&](const auto& pair) { return pair.first == name; });
        if (at == visible.end() || !at->second) {
            return false;
        }
    }
    return true;
}

// Between any two readings clicks reach, the choices lead from one to the other where the
// second shows only colours its columns offer (as a written reading's bands do): the kind
// first and a band only where its colour changes.
TEST(Choice, TheChoicesBetweenTwoReadingsLeadFromOneToTheOther) {
    std::mt19937 random(7);
    std::vector<Reading> reached{Reading{}};
    reference::Click_State model;
    for (int step = 0; step < 400; ++step) {
        std::vector<std::string> shown;
        for (const auto& [control, visible] :
             reference::visibility(shown_row(model.kind, model.bands))) {
            if (visible && is_choice(control)) {
                shown.push_back(control);
            }
        }
        model = reference::after(
            model, shown[std::uniform_int_distribution<std::size_t>(0, shown.size() - 1)(random)]);
        reached.push_back(reading_of(model));
    }
    int checked = 0;
    for (std::size_t i = 0; i + 1 < reached.size(); ++i) {
        const Reading& from = reached[i];
        const Reading& to = reached[(i * 37 + 11) % reached.size()];
        if (!shows_only_offered_colours(to)) {
            continue;
        }
        ++checked;
        Reading at = from;
        for (const Choice& choice : choices_between(from, to)) {
            at = choose(at, choice);
        }
        // The bands the layout of `to` hides keep what the way there left in them.
        for (int band = shown_band_count(to.kind, to.Band_Count) + 1; band <= 5; ++band) {
            at.Band_Sel[static_cast<std::size_t>(band - 1)] =
                to.Band_Sel[static_cast<std::size_t>(band - 1)];
        }
        EXPECT_EQ(at, to) << describe(from) << " to " << describe(to);
    }
    EXPECT_GT(checked, 200);
    const std::vector<Choice> expected{Kind_Choice{L}, Band_Count_Choice{3}, Colour_Choice{1, 4}};
    EXPECT_EQ(choices_between({R, 5, {1, 2, 3, 4, 5}}, {L, 3, {4, 2, 3, 10, 5}}), expected);
    EXPECT_TRUE(choices_between({C, 4, {1, 2, 3, 4, 5}}, {C, 4, {1, 2, 3, 4, 5}}).empty());
}

} // namespace
