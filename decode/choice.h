// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#pragma once
// The one thing a person does to the window, however it is done (a click, a key, a screen
// reader's action, a paste, a typed value): a choice of the element kind, of the band count
// or of a colour for a band. The rules every choice obeys are here, once, as a function from
// a reading and a choice to the next reading; the window only shows what it returns, and the
// reading of a written value builds its answer with the same rules.

#include "reading.h"

#include <string_view>
#include <variant>
#include <vector>

struct Kind_Choice {
    Elem_Kind kind;
    bool operator==(const Kind_Choice&) const = default;
};

struct Band_Count_Choice {
    int Band_Count; // 3, 4 or 5
    bool operator==(const Band_Count_Choice&) const = default;
};

struct Colour_Choice {
    int band; // 1 to 5
    Colour_Index index;
    bool operator==(const Colour_Choice&) const = default;
};

using Choice = std::variant<Kind_Choice, Band_Count_Choice, Colour_Choice>;

// The reading after the choice. A band count the reading does not offer (five, to an
// inductor) and a colour the band's column lacks (gold in columns 1 and 2) change nothing,
// nor does choosing what is chosen. A colour for a band the layout hides is kept for when it
// is shown again. A change of kind keeps the band count and the colours, except that an
// inductor is four bands with a gold fourth.
Reading choose(const Reading& now, const Choice& choice);

// The choices that lead from one reading to another, in the order the window offers them:
// the kind, then the band count, then the colour of each band of the layout that changes.
// Choosing them in turn gives `to` wherever `to` is a reading choices can reach from `from`.
std::vector<Choice> choices_between(const Reading& from, const Reading& to);

// Whether a band's column offers the colour in a layout: columns 1 and 2 have no gold or
// silver, column 3 offers them with three and four bands only, column 4 of an inductor
// offers only them, and a column the layout does not use offers nothing.
bool column_offers(Elem_Kind kind, int Band_Count, int band, Colour_Index index);

// Whether the option of a band count is offered: five bands are not, to an inductor.
bool band_count_offered(Elem_Kind kind, int Band_Count, int wanted);

// The band counts the kind offers, fewest first.
std::vector<int> band_counts_of(Elem_Kind kind);

// The captions of the options, as the window shows and names them: "Емкость", "5 полос".
std::string_view kind_name(Elem_Kind kind);
std::string_view band_count_name(int Band_Count);
