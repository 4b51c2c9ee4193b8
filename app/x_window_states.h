#pragma once
// Keeps the window out of the states that change its size on X, whoever asks for them.

class QWidget;

// On X (Qt's xcb platform), from now on: whenever the window manager gives the window a
// fullscreen or maximised state, in either direction or both, the window asks for it to be
// taken away again, every time. Elsewhere it does nothing.
//
// Qt alone cannot do this: it tells the window of fullscreen and of maximised in both
// directions, not of one direction alone, and loses track of the state where the window
// manager deletes _NET_WM_STATE instead of emptying it (fluxbox), so that the next
// request reaches the window as no change at all.
void keep_out_of_resizing_states_on_x(QWidget* window);
