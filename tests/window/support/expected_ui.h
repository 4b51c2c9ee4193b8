// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#pragma once
// What the window should show, in the terms of the window tests: the colour of each colour
// index, and which controls are shown in each reachable combination of element kind and
// band count. The data is the tests' one reference (tests/reference), worked out by hand;
// nothing here is read from the window's own tables.

#include "band_reference.h"
#include "colour_reference.h"
#include "decode_bands.h"

#include <QRgb>
#include <QString>
#include <QStringList>
#include <array>
#include <type_traits>
#include <utility>
#include <vector>

namespace expected {

static_assert(std::is_same_v<QRgb, std::uint32_t>);

// Black, brown, red, orange, yellow, green, blue, violet, gray, white, gold, silver.
inline constexpr const std::array<QRgb, 12>& index_colour = reference::swatch_rgb;
inline constexpr int gold = reference::gold;
inline constexpr int silver = reference::silver;

using reference::swatches_in_column;

// One row of the table of reachable states: what is shown besides the controls that are
// always shown.
using Shown = reference::Shown;
using reference::H;
using reference::reachable_states;
using reference::S;

// The row of a reachable state; fails the calling test for five-band inductance.
const Shown& row(Elem_Kind kind, int bands);
// Position of the state in reachable_states.
int row_number(Elem_Kind kind, int bands);

// Every control of the window whose visibility is fixed by the state, paired with whether
// it is shown: the controls named in the table and every control that is always shown.
std::vector<std::pair<QString, bool>> visibility(const Shown& state);

// "resistance, 5 bands": for failure messages.
QString describe(Elem_Kind kind, int bands);

// Names of all swatches of the window, column by column.
QStringList all_swatches();

} // namespace expected
