// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#include "expected_ui.h"

#include <gtest/gtest.h>

namespace expected {

const Shown& row(Elem_Kind kind, int bands) {
    const int n = row_number(kind, bands);
    // A failed lookup falls back to row 0, so the -1 from row_number never becomes an index; the
    // failure is already recorded by then.
    return reachable_states[static_cast<std::size_t>(n < 0 ? 0 : n)];
}

int row_number(Elem_Kind kind, int bands) {
    for (std::size_t i = 0; i < reachable_states.size(); ++i) {
        if (reachable_states[i].kind == kind && reachable_states[i].bands == bands) {
            return static_cast<int>(i);
        }
    }
    ADD_FAILURE() << "not a reachable state: " << reference::describe(kind, bands);
    return -1;
}

std::vector<std::pair<QString, bool>> visibility(const Shown& state) {
    std::vector<std::pair<QString, bool>> out;
    for (const auto& [name, shown] : reference::visibility(state)) {
        out.emplace_back(QString::fromStdString(name), shown);
    }
    return out;
}

QString describe(Elem_Kind kind, int bands) {
    return QString::fromStdString(reference::describe(kind, bands));
}

QStringList all_swatches() {
    QStringList names;
    for (int band = 1; band <= 5; ++band) {
        for (int index = 0; index < swatches_in_column(band); ++index) {
            names << QString::fromStdString(reference::swatch_name(band, index));
        }
    }
    return names;
}

} // namespace expected
