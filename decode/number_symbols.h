// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#pragma once
// The symbols the regional settings write numbers with, as the window reads them from its
// locale: the decimal symbol (on Windows any one to three characters the user set, "·" too)
// and the digit grouping symbol. A written value is read with them.

#include <string>

struct Number_Symbols {
    std::u32string decimal = U",";
    std::u32string group = U"\u00A0";
};
