// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#pragma once
// Pixels by which text drawn in-process may differ between Linux and Windows.
//
// On Windows, the in-process tests run on Qt's offscreen platform, whose FreeType engine
// hints glyph outlines fully there (Qt's default without fontconfig on Windows); on Linux
// fontconfig asks for the slight hinting the layout's widths were worked out with. Full
// hinting may move a glyph's ink by a pixel and round a run of advances to one pixel more.
// The program itself draws through Windows' own font engine, checked on its real window
// by the desktop test under wine. On Linux the checks stay exact.
#ifdef _WIN32
constexpr int hinting_slack_px = 1;
#else
constexpr int hinting_slack_px = 0;
#endif
