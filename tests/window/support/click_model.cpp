// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#include "click_model.h"

#include "expected_ui.h"

namespace model {

Click swatch(int band, int index) {
    return {Click::Target::swatch, band, index, Elem_Kind::resistance,
            QStringLiteral("L%1_%2").arg(band).arg(index)};
}

Click band_count(int bands) {
    return {Click::Target::band_count, 0, bands, Elem_Kind::resistance,
            QStringLiteral("L%1_En").arg(bands)};
}

// A kind that is neither resistance nor capacitance gets Op_G.
Click element_kind(Elem_Kind kind) {
    const char* name = kind == Elem_Kind::resistance    ? "Op_R"
                       : kind == Elem_Kind::capacitance ? "Op_C"
                                                        : "Op_G";
    return {Click::Target::element_kind, 0, 0, kind, QLatin1String(name)};
}

std::vector<Click> clickable(const State& state) {
    const expected::Shown& shown = expected::row(state.kind, state.bands);
    std::vector<Click> out;
    for (int band = 1; band <= 3; ++band) {
        for (int index = 0; index <= 9; ++index) {
            out.push_back(swatch(band, index));
        }
    }
    if (shown.l3_gold_silver) {
        out.push_back(swatch(3, expected::gold));
        out.push_back(swatch(3, expected::silver));
    }
    // The flag is part of the loop condition, so without digits the loop ends before its first
    // swatch.
    for (int index = 0; index <= 9 && shown.l4_digits; ++index) {
        out.push_back(swatch(4, index));
    }
    if (shown.l4_gold_silver) {
        out.push_back(swatch(4, expected::gold));
        out.push_back(swatch(4, expected::silver));
    }
    // Digits, gold and silver appear together in this column, under one flag.
    for (int index = 0; index <= 11 && shown.column5; ++index) {
        out.push_back(swatch(5, index));
    }
    out.push_back(band_count(3));
    out.push_back(band_count(4));
    if (shown.l5_en) {
        out.push_back(band_count(5));
    }
    for (Elem_Kind kind : {Elem_Kind::resistance, Elem_Kind::capacitance, Elem_Kind::inductance}) {
        out.push_back(element_kind(kind));
    }
    return out;
}

State after(State state, QAnyStringView control) {
    return reference::after(std::move(state), control.toString().toStdString());
}

State after(State state, const Click& click) {
    return after(std::move(state), click.control);
}

} // namespace model
