#pragma once
// Whether the system can have a desktop for the program at all, before Qt is asked.

// True where a window system is always there (Windows); false where it has to be named
// to the program (DISPLAY, WAYLAND_DISPLAY), and the start-up guard then checks the names.
bool desktop_always_present();
