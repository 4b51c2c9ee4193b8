// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#include "output_texts.h"

#include "window_driver.h"

#include <gtest/gtest.h>
#include <utility>

void expect_output_texts(const Window_Driver& ui, const Output_Texts& want, const char* what) {
    const std::pair<const char*, const char*> boxes[] = {
        {"Result", want.Result}, {"Ed_Izm", want.Ed_Izm},   {"Result2", want.Result2},
        {"R_Full", want.R_Full}, {"Result3", want.Result3}, {"Result4", want.Result4},
    };
    for (const auto& [box, text] : boxes) {
        EXPECT_EQ(ui.text(box), QString::fromUtf8(text)) << box << ", " << what;
    }
}
