// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#include "window_states.h"

const Window_State& window_state(Elem_Kind kind, int bands) {
    bands = shown_band_count(kind, bands);
    for (const Window_State& state : state_table::rows) {
        if (state.kind == kind && state.bands == bands) {
            return state;
        }
    }
    return start_state;
}
