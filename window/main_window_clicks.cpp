// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
// Main_Window's click handlers, one per kind of control, each the choice its control makes,
// handed to the window's one way in (Main_Window::choose), which shows what it leads to.

#include "main_window.h"
#include "toolkit.h"

// A swatch: its band takes its colour, and the band's bar shows it.
void Main_Window::Swatch_Click(int band, Colour_Index index) {
    choose(Colour_Choice{band, index});
}

// The band-count options show the swatch columns, bars and headers the count uses. Only
// visibility changes; selections and bar colours are kept for later.
void Main_Window::L3_En_Click() {
    choose(Band_Count_Choice{3});
}

void Main_Window::L4_En_Click() {
    choose(Band_Count_Choice{4});
}

void Main_Window::L5_En_Click() {
    choose(Band_Count_Choice{5});
}

// The element-kind options. The voltage field belongs to capacitors; inductors have three
// or four bands, the fourth gold or silver. A change of kind keeps the band count, except
// that inductance chooses four bands with a gold fourth.
void Main_Window::Op_R_Click() {
    choose(Kind_Choice{Elem_Kind::resistance});
}

void Main_Window::Op_C_Click() {
    choose(Kind_Choice{Elem_Kind::capacitance});
}

void Main_Window::Op_G_Click() {
    choose(Kind_Choice{Elem_Kind::inductance});
}

void Main_Window::Exit_Btn_Click() {
    toolkit::unload(this);
}
