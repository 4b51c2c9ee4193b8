// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#include "choice.h"

#include "window_states.h"

#include <cstddef>

bool column_offers(Elem_Kind kind, int Band_Count, int band, Colour_Index index) {
    if (!column_has(band, index)) {
        return false;
    }
    const Window_State& state = window_state(kind, Band_Count);
    return state.shows(column_shown_with(band)) && state.shows(swatch_shown_with(band, index));
}

bool band_count_offered(Elem_Kind kind, int Band_Count, int wanted) {
    return wanted >= 3 && wanted <= 5 &&
           window_state(kind, Band_Count).shows(band_count_option_shown_with(wanted));
}

std::vector<int> band_counts_of(Elem_Kind kind) {
    std::vector<int> counts;
    for (const int count : {3, 4, 5}) {
        if (shown_band_count(kind, count) == count) {
            counts.push_back(count);
        }
    }
    return counts;
}

Reading choose(const Reading& now, const Choice& choice) {
    Reading next = now;
    if (const auto* kind = std::get_if<Kind_Choice>(&choice)) {
        if (kind->kind != now.kind) {
            next.kind = kind->kind;
            if (kind->kind == Elem_Kind::inductance) {
                next.Band_Count = 4;
                next.Band_Sel[3] = gold;
            }
        }
    } else if (const auto* count = std::get_if<Band_Count_Choice>(&choice)) {
        if (band_count_offered(now.kind, now.Band_Count, count->Band_Count)) {
            next.Band_Count = count->Band_Count;
        }
    } else if (const auto* colour = std::get_if<Colour_Choice>(&choice)) {
        if (column_has(colour->band, colour->index)) {
            next.Band_Sel[static_cast<std::size_t>(colour->band - 1)] = colour->index;
        }
    }
    return next;
}

std::vector<Choice> choices_between(const Reading& from, const Reading& to) {
    std::vector<Choice> choices;
    Reading at = from;
    const auto take = [&](const Choice& choice) {
        choices.push_back(choice);
        at = choose(at, choice);
    };
    if (at.kind != to.kind) {
        take(Kind_Choice{to.kind});
    }
    if (at.Band_Count != to.Band_Count) {
        take(Band_Count_Choice{to.Band_Count});
    }
    for (int band = 1; band <= shown_band_count(to.kind, to.Band_Count); ++band) {
        const auto b = static_cast<std::size_t>(band - 1);
        if (at.Band_Sel[b] != to.Band_Sel[b]) {
            take(Colour_Choice{band, to.Band_Sel[b]});
        }
    }
    return choices;
}

std::string_view kind_name(Elem_Kind kind) {
    switch (kind) {
    case Elem_Kind::resistance:
        return "Сопротивление";
    case Elem_Kind::inductance:
        return "Индуктивность";
    case Elem_Kind::capacitance:
        break;
    }
    return "Емкость";
}

std::string_view band_count_name(int Band_Count) {
    switch (shown_band_count(Elem_Kind::resistance, Band_Count)) {
    case 3:
        return "3 полосы";
    case 4:
        return "4 полосы";
    default:
        return "5 полос";
    }
}
