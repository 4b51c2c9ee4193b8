#pragma once
// The test's own account of what a click changes: element kind, band count and the five
// band selections, kept apart from the window so the two can be compared after each click.

#include "decode_bands.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace model {

struct State {
    Elem_Kind kind = Elem_Kind::resistance;
    int bands = 5;
    std::array<std::int16_t, 5> selection{9, 9, 9, 9, 9};

    bool operator==(const State&) const = default;
};

// One control the user can click.
struct Click {
    enum class Target { swatch, band_count, element_kind };
    Target target;
    int band = 0;                           // swatch: its column
    int index = 0;                          // swatch: its colour index; band_count: the count
    Elem_Kind kind = Elem_Kind::resistance; // element_kind
    QString control;                        // objectName of the clicked control
};

Click swatch(int band, int index);
Click band_count(int bands);
Click element_kind(Elem_Kind kind);

// Every control shown in this state that reacts to a click.
std::vector<Click> clickable(const State& state);

// The state after the click. A click on the option already selected changes nothing.
State after(State state, const Click& click);

} // namespace model
