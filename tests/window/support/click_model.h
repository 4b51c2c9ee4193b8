// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#pragma once
// The tests' own account of what a click changes (tests/reference/click_reference.h, which
// the Python tests read too), with the controls a person can click in each state.

#include "click_reference.h"
#include "decode_bands.h"

#include <QAnyStringView>
#include <QString>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace model {

using State = reference::Click_State;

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

// The state after a completed left click on the control of that name. Controls that take
// no clicks, and an option that is already selected, change nothing. The name is a QString
// or a plain literal (UTF-8).
State after(State state, QAnyStringView control);
State after(State state, const Click& click);

} // namespace model
