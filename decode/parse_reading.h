// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#pragma once
// The other way round: a reading as a person writes it ("4,7 кОм ± 5 %", "4K7J", "47n",
// "100 мкГн", "47 нФ ± 5 %, 10v", the window's own copied line) to the element kind, the band
// count and the band colours that show it exactly. No floating point: a value is its decimal
// digits and a power of ten.

#include "choice.h"
#include "number_symbols.h"
#include "outcome.h"
#include "reading.h"

#include <string>
#include <string_view>

// The state that shows the text, or one Russian line saying why none does.
using Parsed_Reading = Outcome<Reading>;

// current: the state shown now. A bare number is in its kind's own unit (Ом, пФ, мкГн), and
// u and m mean its kind when that is a capacitor or an inductor; its band count stays where
// the reading fits it; every band the reading does not set keeps its colour. The result is
// always a state that clicks on the shown controls reach from the current one: the kind,
// then the band count, then a shown swatch of each band that changes (choices_between), each
// obeying the rules of a choice (choose).
// text: as Qt decoded it. symbols: the regional settings' decimal and grouping symbols, with
// which the text's numbers are read and the reasons' numbers written.
Parsed_Reading parse_reading(const Reading& current, std::u32string_view text,
                             const Number_Symbols& symbols);

// "жёлтый, фиолетовый, красный, золотой": the full names of the colours of the bands the
// layout shows, band 1 first.
std::string colour_names(const Reading& reading);
