// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#pragma once
// Whole powers of ten, for the exact readings: values and tolerances are kept as integers.

#include <cstdint>

// 10 to the power, for 0 <= power <= 18 (the largest that fits); 1 for a power below 0.
constexpr std::int64_t ten_to(int power) {
    std::int64_t p = 1;
    for (int i = 0; i < power; ++i) {
        p *= 10;
    }
    return p;
}
