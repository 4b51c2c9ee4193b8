#pragma once
// Whether the Wayland compositor draws the title bars of its windows itself.

// True when the compositor the program talks to offers server-side decorations
// (zxdg_decoration_manager_v1), as KWin and the wlroots compositors do; false where every
// client draws its own (mutter, weston) or the compositor cannot be reached.
bool compositor_draws_title_bars();

// Whether this program draws its window's title bar: on Wayland, where the compositor
// offers no server-side decorations. Needs the application to exist.
bool title_bar_is_ours();
