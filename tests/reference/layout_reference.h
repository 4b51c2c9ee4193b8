// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#pragma once
// Where every control of the window lies, in twips, as the window's design gives it: the
// one place in the tests that holds it. The window tests check the live widgets and their
// pixels against it; the Python tests read it through reference_tables. Nothing here is
// read from the program's own tables. Free of Qt.

#include <string_view>
#include <vector>

namespace reference {

struct Placed {
    std::string_view name;
    std::string_view container; // empty: the window's client area
    int left, top, width, height;
};

// The window first, then every control; children of a frame after their frame.
const std::vector<Placed>& placed_controls();

// The control of that name; nullptr when the design has none.
const Placed* placed(std::string_view name);

} // namespace reference
