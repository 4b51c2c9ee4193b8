// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#pragma once
// The six output boxes' texts as a test expects them, worked out by hand, and the check
// that the window shows them.

class Window_Driver;

// UTF-8, one per output box; "" for a box that shows nothing.
struct Output_Texts {
    const char* Result;
    const char* Ed_Izm;
    const char* Result2;
    const char* R_Full;
    const char* Result3;
    const char* Result4;
};

// Each box shows its text; `what` names the case in failures.
void expect_output_texts(const Window_Driver& ui, const Output_Texts& want, const char* what);
