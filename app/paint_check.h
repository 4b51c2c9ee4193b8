#pragma once
// Whether the window system gives the program pixels it can paint into. Some displays
// cannot take Qt's drawing at all (an 8-bit colour-mapped X screen is one): the window
// would stay black while every paint fails.

#include <QString>

// Empty when the program can paint on the display; otherwise what stands in the way.
QString paint_problem();
