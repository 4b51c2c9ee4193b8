#pragma once
// The three fonts of the window and the rule that keeps every text inside its control.

#include <QFont>

class QString;

enum class Font_Role {
    window,  // legend labels and "№ полос": the window's own font
    caption, // option buttons and captioned labels: bold
    output,  // output boxes and the Exit button: bold, a little larger
};

// Picks the installed face every role is drawn in and makes the window font the
// application's, so that no control lays out text in another font first. Call once, after
// the application object exists and before building controls.
void install_fonts();

QFont font_for(Font_Role role);

// The font itself when the text fits in room pixels; otherwise the same face drawn
// condensed just enough, and smaller only when condensing alone does not do it.
QFont fitted_font(const QFont& font, const QString& text, int room);
