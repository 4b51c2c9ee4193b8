// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#pragma once
// The three fonts of the window and the rule that keeps every text inside its control.

#include <QFont>
#include <QMap>
#include <QString>
#include <QStringList>

enum class Font_Role {
    window,  // legend labels and "№ полос": the window's own font
    caption, // option buttons and captioned labels: bold
    output,  // output boxes and the Exit button: bold, a little larger
};

// The faces a system offers in place of a face the layout names, best first, by that name.
// Only an installed face that scales smoothly is taken from it: a bitmap face is matched by
// its cell height, at one of a few sizes, so text in it comes out larger than designed.
using Layout_Faces = QMap<QString, QStringList>;

// Picks the installed face every role is drawn in (the system's own for a layout face, else
// a stand-in) and makes the window font the application's, so that no control lays out text
// in another font first. Call once, after the application object exists and before
// building controls.
void install_fonts(const Layout_Faces& system_faces = {});

QFont font_for(Font_Role role);

// Whether the text surely fits in room pixels, settled without laying it out: the sum of its
// characters' own advances (advance(QChar), in the font it is drawn in), each with more slack
// than rounding and kerning can add to a laid-out line. False means "measure it": laying a
// text out to measure it costs as much as drawing it, and most texts are far narrower than
// their control.
template <typename Advance>
bool fits_by_advances(const QString& text, int room, const Advance& advance) {
    constexpr int slack_per_char = 2;
    int bound = 0;
    for (const QChar ch : text) {
        if (ch.isSurrogate() || ch.isMark()) {
            return false;
        }
        bound += advance(ch) + slack_per_char;
    }
    return bound <= room;
}

// The font itself when the text fits in room pixels; otherwise the same face drawn
// condensed just enough, and smaller only when condensing alone does not do it.
QFont fitted_font(const QFont& font, const QString& text, int room);
