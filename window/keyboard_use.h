#pragma once
// Using the window from the keyboard alone. Tab and Shift+Tab go round the controls in the
// window's tab order, with each colour column one stop after the band-count options; each
// option group is one stop, entered at its selected option, and hidden controls are
// skipped. Enter and Return press a focused push button as Space does. The focus ring
// shows where the focus is, but only once the keyboard moved it: a mouse click hides it.

class Main_Window;

// Call once, after the controls exist and the tab order is set.
void install_keyboard_use(Main_Window& window);
