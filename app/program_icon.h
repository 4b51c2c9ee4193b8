// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#pragma once

#include <QIcon>

// The window's and the program's icon, in its 32 and 16 pixel images.
QIcon program_icon();
